/*
 * Handles the port's button presses by pushing numbered popups, and places trucks and effect
 * frames on the screen. A drop reads the cursor singleton's position and gives it to the truck
 * flagged as carried. The two effects run as coroutines, so the calls that start them don't wait
 * for the timed steps.
 */
#include "meta/carport/CarPortManager.h"

#include "meta/carport/CarPortTruck.h"
#include "meta/carport/CursorManager.h"
#include "meta/options/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/SoundManager.h"

void CarPortManager::truckshopClick() {
    SoundManager::Instance()->PlayEffect("button_click");
    popupparts::Push(TruckShopPopup);
}

void CarPortManager::supersalepop() {
    SoundManager::Instance()->PlayEffect("button_click");
    popupparts::Push(SuperSalePopup);
}

void CarPortManager::MoveToAlbum() { popupparts::Push(AlbumPopup); }

void CarPortManager::mybesttruckclick() {
    // Set before the push, so code run by the push already sees it.
    m_mybesttruckclickchk = true;
    popupparts::Push(BestTruckPopup);
}

// Lands one truck per call: the first in the list flagged as moving. Local positions are copied,
// so truck and cursor match on screen only while their parents share one coordinate space. With no
// cursor the truck reappears where it last was.
void CarPortManager::CursorTruckDrop() {
    CursorManager* cursor = CursorManager::instance;
    for (auto& truck : m_MyFoodTruckList) {
        if (!truck || !truck->m_isFoodTruckMove) continue;
        truck->m_isFoodTruckMove = false;
        truck->gameObject()->SetActive(true);
        if (cursor != nullptr) truck->transform()->localPosition = cursor->transform()->localPosition;
        return;
    }
}

void CarPortManager::trucksaletimedisplay(const std::string& time) {
    if (saletime) saletime->SetText(time);
}

void CarPortManager::truckcombineeffect(float x, float y, float z) {
    combinePos = engine::Vector3(x, y, z);
    StartCoroutine(Co_CombineEffect());
}

engine::Co CarPortManager::Co_CombineEffect() {
    // Hides and places every frame first, so a frame left visible can't show beside the first one.
    for (auto& frame : combinespr) {
        if (!frame) continue;
        frame->SetActive(false);
        frame->transform()->localPosition = combinePos;
    }
    // An empty slot still takes its wait, so three slots last 3 x 0.07 = 0.21 s even if a picture
    // is missing.
    for (combineindex = 0; combineindex < static_cast<int>(combinespr.size()); ++combineindex) {
        if (combinespr[combineindex]) combinespr[combineindex]->SetActive(true);
        co_await engine::WaitForSeconds(CombineFrameSeconds);
        if (combinespr[combineindex]) combinespr[combineindex]->SetActive(false);
    }
}

void CarPortManager::tutorialturcksetting() { StartCoroutine(Co_TruckTutorial()); }

engine::Co CarPortManager::Co_TruckTutorial() {
    if (m_MyFoodTruckList.size() > 0 && m_MyFoodTruckList[0]) {
        m_MyFoodTruckList[0]->transform()->localPosition = engine::Vector3(-100.0f, 0.0f, 0.0f);
    }
    if (m_MyFoodTruckList.size() > 1 && m_MyFoodTruckList[1]) {
        m_MyFoodTruckList[1]->transform()->localPosition = engine::Vector3(100.0f, 0.0f, 0.0f);
    }
    co_await engine::WaitForSeconds(0.5f);
    popupparts::Push(TutorialPopup);
}

void CarPortManager::RegisterTypes() {
    engine::UIComponents::Register<CarPortManager>("CarPortManager");
    engine::Methods::Register("truckshopClick", &CarPortManager::truckshopClick);
    engine::Methods::Register("supersalepop", &CarPortManager::supersalepop);
    engine::Methods::Register("MoveToAlbum", &CarPortManager::MoveToAlbum);
    engine::Methods::Register("mybesttruckclick", &CarPortManager::mybesttruckclick);
}
