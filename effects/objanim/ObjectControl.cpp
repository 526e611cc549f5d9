/*
 * Shows a list of objects in order by coroutine and hides it in reverse.
 */
#include "effects/objanim/ObjectControl.h"

void ObjectControl::Awake() {
    for (auto& o : m_ListObj) {
        if (o) o->SetActive(false);
    }
}

void ObjectControl::OnEnable() {
    // A reveal still under way is ended first, so two do not overlap.
    StopCoroutine(m_Run);
    m_Run = StartCoroutine(Co_Reveal());
}

void ObjectControl::OnDisable() {
    StopCoroutine(m_Run);
    for (auto it = m_ListObj.rbegin(); it != m_ListObj.rend(); ++it) {
        if (*it) (*it)->SetActive(false);
    }
}

engine::Co ObjectControl::Co_Reveal() {
    for (std::size_t i = 0; i < m_ListObj.size(); ++i) {
        // An empty entry takes no delay.
        if (!m_ListObj[i]) continue;
        m_ListObj[i]->SetActive(true);
        co_await engine::WaitForSeconds(m_DelayTime);
    }
}
