/*
 * Fills a popup's native-ad widgets through AdMob_Manager and shows or hides them on its one
 * answer, and opens promotion links taken from the component or the settings. The link button's
 * handler is registered by name during static initialisation.
 */
#include "services/NativeAD.h"

#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Settings.h"
#include "platform/device/Application.h"
#include "platform/input/Collider2D.h"
#include "services/AdShell.h"

namespace {
const bool kMethods = (NativeBanner::RegisterMethods(), true);

template <class T>
void Activate(const engine::Ref<T>& widget, bool on) {
    // Widgets are optional: a panel without one of them simply skips it.
    if (widget) widget->gameObject()->SetActive(on);
}

void ColliderOn(engine::GameObject* obj, bool on) {
    if (obj == nullptr) return;
    // Switches off the collider and not the object, so the ad stays visible while it cannot be
    // clicked.
    if (auto* box = obj->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}
}  // namespace

void NativeAD::Init(NativePanelType type, bool autoSize) {
    // All seven parts follow this single result, so the panel does not end up half shown.
    const bool on = AdMob_Manager::SetNativeData(_Icon_Texture.get(), _AdChoiceLogo_Texture.get(), _Main_Texture.get(),
                                                 _HeadLine_Label.get(), _Body_Label.get(), _Button_Label.get(),
                                                 _ClickCallbackObj.get(), type, autoSize);
    Activate(_Icon_Texture, on);
    Activate(_AdChoiceLogo_Texture, on);
    Activate(_Main_Texture, on);
    Activate(_HeadLine_Label, on);
    Activate(_Body_Label, on);
    Activate(_Button_Label, on);
    if (_ClickCallbackObj) _ClickCallbackObj->SetActive(on);
}

void NativeAD::SetButtonState(bool on) {
    ColliderOn(_ClickCallbackObj.get(), on);
    if (_AdChoiceLogo_Texture) ColliderOn(_AdChoiceLogo_Texture->gameObject(), on);
    if (AdShell::CheatMode() && _ClickCallbackObj) {
        if (auto* sprite = _ClickCallbackObj->GetComponent<engine::UISprite>()) {
            sprite->SetColor(on ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        }
    }
}

void NativeBanner::RegisterMethods() {
    engine::Methods::Register("OnClickNativeBanner", &NativeBanner::OnClickNativeBanner);
}

void NativeBanner::OnClickNativeBanner() {
    (void)kMethods;
    // Works on a copy, so falling back to the default link leaves the component's own _Url empty.
    std::string url = _Url;
    if (url.empty()) {
        engine::Log::Warning("Not Set NativeBanner Url! Setting.. Default");
        url = engine::Settings::Get("links.store_default");
    }
    engine::Application::OpenURL(url);
}

void NativeADBanner::Show(int kind) {
    // Kind 3 reads "links.cross_promo_kind_3"; -1 or 5 reads "links.publisher_page".
    const std::string key =
        kind >= 0 && kind <= 4 ? "links.cross_promo_kind_" + std::to_string(kind) : std::string("links.publisher_page");
    engine::Application::OpenURL(engine::Settings::Get(key));
}
