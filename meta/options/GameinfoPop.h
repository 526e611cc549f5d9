// The how-to-play pages (popup 5), opened from the options popup: nine pages, one shown at
// a time, always starting at the first; the next button turns the page, and on the last
// page closes the popup. Layout: data/UI/GameinfoPop.json (pages "Frame/Pages/Page0".."8").
#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

class Child_Pop;
namespace engine {
class UILabel;
}

class GameinfoPop : public BackClickPop {
public:
    static constexpr int Index = 5;
    static constexpr int PageCount = 9;
    static constexpr int FirstPageText = 24;

    std::vector<engine::Ref<engine::GameObject>> infopage;
    int nowpage = 0;
    engine::Ref<Child_Pop> m_childPop;
    engine::Ref<engine::UILabel> nowpagelabel, title, nextlabel;

    void Init() override;
    void nowpageSetting();
    void NextPage();
    void BackButtonClick() override;

    static void RegisterTypes();

private:
    void ShowPage(int page);
};
