// The food-truck port's manager: the port's buttons (the truck shop, popup 36, shown from
// stage 100 on; the truck sale, 20; the album, 21; the best truck, 25), the drop of a
// carried truck at the cursor, the sale time label and two small effects nothing starts
// (the merge flash and the truck tutorial). Trucks are never created, filled, merged or
// saved in this build: those operations are empty, and the port keeps no stored state.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class CarPortTruck;
namespace engine {
class UILabel;
}

class CarPortManager : public engine::Component {
public:
    static constexpr engine::InstanceRef<CarPortManager> Instance{};
    static constexpr int TruckShopPopup = 36, SuperSalePopup = 20, AlbumPopup = 21, BestTruckPopup = 25;
    static constexpr int TutorialPopup = 29;
    // The truck shop opens from this 0-based newest stage on.
    static constexpr int TruckShopStage = 100;
    static constexpr float CombineFrameSeconds = 0.07f;

    engine::Ref<engine::GameObject> album;
    std::vector<engine::Ref<CarPortTruck>> m_MyFoodTruckList;
    std::vector<int> m_myFoodTruckindex;
    engine::Ref<CarPortTruck> m_myBestFoodTruck, FoodTruck;
    int m_nowTruckIndex = 0;
    engine::Ref<engine::GameObject> SuperSaleIcon;
    engine::Ref<engine::UILabel> saletime, m_mytruckname;
    std::vector<engine::Ref<engine::GameObject>> combinespr;
    int combineindex = 0;
    engine::Vector3 combinePos;
    bool m_mybesttruckclickchk = false;
    engine::Ref<engine::GameObject> m_truckshop;

    void truckshopClick();
    void supersalepop();
    void MoveToAlbum();
    void mybesttruckclick();
    void CursorTruckDrop();
    void truckcombineeffect(float x, float y, float z);
    void tutorialturcksetting();
    void trucksaletimedisplay(const std::string& time);
    void Init() {}
    void MyFoodTruckSetting() {}
    void AddFoodTruck(int) {}
    void TestAddFoodTruck() {}
    void FoodTruckDestroy() {}
    void DropTruck() {}
    void MyfoodTruckNameChange() {}
    bool MyFoodTruckChange(int) { return false; }

    static void RegisterTypes();

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    engine::Co Co_CombineEffect();
    engine::Co Co_TruckTutorial();
};
