/*
 * Turns the busy overlay on or off and picks which of its two pictures is visible.
 */
#include "shell/stage/Loading.h"

void Loading::SetShow(bool show, LoadingType type) {
    if (root) root->SetActive(show);
    // Kept even without a root; Start reads it so as not to hide an overlay already shown.
    m_isShow = show;
    if (!show) return;
    if (type == LoadingType::Circle) {
        if (loading1) loading1->SetActive(true);
        if (loading2) loading2->SetActive(false);
    } else if (type == LoadingType::Icon) {
        if (loading1) loading1->SetActive(false);
        if (loading2) loading2->SetActive(true);
    }
}
