// The object pool: pools by template name, reuse of free clones, the bulk returns and the
// rebuild around the field.
#include <gtest/gtest.h>

#include <memory>

#include "match/Board.h"
#include "pieces/NormalItem.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "shell/stage/ObjectPool.h"

using engine::GameObject;

// Exercises ObjectPool with templates that are bare objects, apart from a Board or NormalItem
// where the kind of clone matters. Clones are taken with GetObject, go back through Restore or one
// of the bulk returns, and are then handed out again before new ones are made. Pools are keyed by
// the template's name, which the cases check through PoolSize and the pools() map. Destruction
// takes effect when the backend steps, so cases that look at destroyed objects step first.
class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticResets::RunAll();
        backend = std::make_unique<engine::HeadlessBackend>();
        holder = GameObject::Create("Templates");
        // Templates hang under this inactive object, so they are not active in the scene
        // themselves, while clones get a parent of their own.
        holder->SetActive(false);
        pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        parent = GameObject::Create("Parent");
    }
    void TearDown() override { backend.reset(); }

    // Makes a new object on each call, even for a name already used, which lets a case have two
    // distinct templates with the same name.
    GameObject* Template(const std::string& name) { return GameObject::Create(name, holder); }

    // Held by pointer because a plain member would be built before SetUp, and so before the static
    // resets have run.
    std::unique_ptr<engine::HeadlessBackend> backend;
    GameObject* holder = nullptr;
    ObjectPool* pool = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(ObjectPoolTest, GetObjectReusesFreeClonesAndGrowsOnDemand) {
    GameObject* t = Template("PF_Test");
    t->transform()->localPosition = {3, 4, 5};
    GameObject* a = pool->GetObject(t, parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ObjectPool::Instance, pool);
    EXPECT_EQ(pool->PoolSize("PF_Test"), 1);
    EXPECT_EQ(a->name(), "PF_Test");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // The template's offset (3, 4, 5) is not carried over: the clone stands at its parent's
    // origin.
    EXPECT_EQ(a->transform()->position(), engine::Vector3::zero());
    // The first clone is still out, so there is no free one and the pool grows from 1 to 2.
    GameObject* b = pool->GetObject(t, parent->transform());
    EXPECT_NE(b, a);
    EXPECT_EQ(pool->PoolSize("PF_Test"), 2);
    pool->Restore(a);
    pool->Restore(a);  // harmless
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    // The returned clone is handed out again, so the size stays 2. A null parent is accepted.
    EXPECT_EQ(pool->GetObject(t, nullptr), a);
    EXPECT_EQ(pool->PoolSize("PF_Test"), 2);
    engine::Log::Capture cap;
    EXPECT_EQ(pool->GetObject(nullptr, nullptr), nullptr);
    EXPECT_TRUE(cap.Contains("no template given", engine::LogLevel::Error));
}

TEST_F(ObjectPoolTest, TemplatesNamedAlikeShareOnePool) {
    GameObject* first = Template("PF_Same");
    GameObject* second = Template("PF_Same");
    // Only the second template has this component, so its absence on the clone below proves that
    // the clone came from the first.
    second->AddComponent<NormalItem>();
    GameObject* a = pool->GetObject(first, nullptr);
    pool->Restore(a);
    EXPECT_EQ(pool->GetObject(second, nullptr), a);
    EXPECT_EQ(a->GetComponent<NormalItem>(), nullptr);
}

TEST_F(ObjectPoolTest, ATemplateTakesFromThePoolOfTheNameItHasNow) {
    GameObject* t = Template("PF_Old");
    GameObject* old = pool->GetObject(t, nullptr);
    pool->Restore(old);
    // The name is read at each GetObject, not remembered from the first: the old clone waits in
    // the pool "PF_Old" while this call starts a pool "PF_New".
    t->SetName("PF_New");
    GameObject* renamed = pool->GetObject(t, nullptr);
    EXPECT_NE(renamed, old);
    EXPECT_EQ(renamed->name(), "PF_New");
    pool->Restore(renamed);
    t->SetName("PF_Old");
    EXPECT_EQ(pool->GetObject(t, nullptr), old);
    // Pools dropped by the rebuild are looked up afresh.
    pool->Restore(old);
    // The only clone of "PF_Old" is idle here, so the rebuild drops it. The next GetObject must
    // not reach it through anything remembered from before.
    pool->ObjectPoolClear();
    backend->Step();
    EXPECT_EQ(pool->PoolSize("PF_Old"), 0);
    GameObject* fresh = pool->GetObject(t, nullptr);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(pool->PoolSize("PF_Old"), 1);
    EXPECT_EQ(pool->pools().at("PF_Old")[0].get(), fresh);
}

TEST_F(ObjectPoolTest, CreatePoolMakesFreeClonesOnce) {
    GameObject* t = Template("PF_Score");
    EXPECT_TRUE(pool->CreatePool(t, 3));
    EXPECT_EQ(pool->PoolSize("PF_Score"), 3);
    for (const auto& clone : pool->pools().at("PF_Score")) EXPECT_FALSE(clone->activeSelf());
    // An existing pool is not topped up: the call answers false and the size stays 3, not 5.
    EXPECT_FALSE(pool->CreatePool(t, 2));
    engine::Log::Capture cap;
    EXPECT_FALSE(pool->CreatePool(nullptr, 2));
    EXPECT_EQ(pool->PoolSize("PF_Score"), 3);
}

TEST_F(ObjectPoolTest, RestoreAllSparesTheCellsAndDropsDestroyedClones) {
    GameObject* cellTemplate = Template("Cell");
    cellTemplate->AddComponent<Board>();
    GameObject* t = Template("PF_Effect");
    GameObject* cell = pool->GetObject(cellTemplate, parent->transform());
    GameObject* e1 = pool->GetObject(t, parent->transform());
    GameObject* e2 = pool->GetObject(t, parent->transform());
    GameObject* e3 = pool->GetObject(t, parent->transform());
    // The first two entries die side by side on purpose. A loop that erased entry 0 and then moved
    // on to entry 1 would skip the second dead one and leave a size of 2.
    GameObject::Destroy(e1);
    GameObject::Destroy(e2);
    backend->Step();
    pool->Restore_All();
    EXPECT_TRUE(cell->activeSelf());
    ASSERT_EQ(pool->PoolSize("PF_Effect"), 1);
    EXPECT_EQ(pool->pools().at("PF_Effect")[0].get(), e3);
    EXPECT_FALSE(e3->activeSelf());
    EXPECT_EQ(e3->transform()->parent(), parent->transform());  // left where it stood

    GameObject* again = pool->GetObject(t, nullptr);
    EXPECT_EQ(again, e3);
    // Takes the template, not a clone, and returns the clones in the pool of its name. Unlike
    // Restore_All, it also moves them under the pool object.
    pool->Restore_Obj(t);
    EXPECT_FALSE(e3->activeSelf());
    EXPECT_EQ(e3->transform()->parent(), pool->transform());
    pool->Restore_Obj(Template("PF_Unknown"));  // nothing happens
    EXPECT_EQ(pool->PoolSize("PF_Unknown"), 0);
}

TEST_F(ObjectPoolTest, EffectRestoreAllSparesCellsAndPlainPieces) {
    GameObject* cellTemplate = Template("Cell");
    cellTemplate->AddComponent<Board>();
    GameObject* pieceTemplate = Template("Item_Normal");
    pieceTemplate->AddComponent<NormalItem>();
    GameObject* cell = pool->GetObject(cellTemplate, parent->transform());
    GameObject* piece = pool->GetObject(pieceTemplate, parent->transform());
    // The effect has neither a Board nor a NormalItem, and it is the only one of the three put to
    // sleep.
    GameObject* effect = pool->GetObject(Template("PF_Effect"), parent->transform());
    pool->Effect_Restore_All();
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(ObjectPoolTest, ObjectPoolClearKeepsWhatStandsOnTheField) {
    GameObject* field = GameObject::Create("Field");
    // The rebuild walks the children of this object and of its board, and registers them under
    // their names even though the pool did not create them. The two cells below therefore end up
    // in one pool of size 2.
    pool->_FieldObj = field;
    GameObject::Create("Camera", field);            // the first child is not pooled
    GameObject* board = GameObject::Create("Board", field);
    GameObject::Create("Outline", board);           // neither is the board's first child
    GameObject::Create("Cell", board);
    GameObject::Create("Cell", board);
    GameObject::Create("PF_Burst", field);
    GameObject* t = Template("PF_Free");
    pool->CreatePool(t, 2);
    GameObject* freeClone = pool->pools().at("PF_Free")[0].get();
    pool->ObjectPoolClear();
    EXPECT_EQ(pool->PoolSize("Cell"), 2);
    EXPECT_EQ(pool->PoolSize("PF_Burst"), 1);
    EXPECT_EQ(pool->PoolSize("Outline"), 0);
    EXPECT_EQ(pool->PoolSize("Camera"), 0);
    EXPECT_EQ(pool->PoolSize("PF_Free"), 0);
    // The watch is set before the step, while the clone still exists. Afterwards it can be asked
    // whether the object is alive, which the raw pointer cannot.
    engine::Ref<GameObject> watch = freeClone;
    backend->Step();
    EXPECT_FALSE(watch.alive());
    // The template still works after its pool was dropped: a new clone is made and the size starts
    // again at 1.
    EXPECT_NE(pool->GetObject(t, nullptr), nullptr);
    EXPECT_EQ(pool->PoolSize("PF_Free"), 1);
}

TEST_F(ObjectPoolTest, ObjectPoolClearKeepsTheClonesOutInUse) {
    GameObject* t = Template("PF_Flight");
    // This clone hangs under parent and the case sets no field, so it survives the rebuild for
    // being in use, not for standing on the field.
    GameObject* out = pool->GetObject(t, parent->transform());  // a HUD's picture in the air
    pool->GetObject(t, parent->transform());
    // New clones are appended, so index 1 is the second one taken and out is index 0.
    pool->Restore(pool->pools().at("PF_Flight")[1].get());      // one back, idle
    pool->ObjectPoolClear();
    backend->Step();
    EXPECT_EQ(pool->PoolSize("PF_Flight"), 1) << "the idle clone went, the one in use stays";
    pool->Restore(out);
    EXPECT_EQ(pool->GetObject(t, parent->transform()), out) << "it is reused after its return";
    EXPECT_EQ(pool->PoolSize("PF_Flight"), 1);
}
