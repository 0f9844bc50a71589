/*
 * Exercises the service registry, the installer component that fills it, the scene singleton base
 * and the two components that keep an object through a scene load. Fake services append their
 * label to a shared list in Init, so a test can read which Inits ran and in what order. The
 * registry and that list are static while the world belongs to the fixture, so both are emptied
 * before each test. The installer tests share one order of calls: deactivate the boot object, add
 * the installer, fill its list, then activate the object, which triggers the registration.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/DelayedCall/Invoker.h"
#include "src/framework/EventBus/EventBus.h"
#include "src/framework/Service/KeepAcrossScenes.h"
#include "src/framework/Service/PersistAcrossScenes.h"
#include "src/framework/Service/SceneSingleton.h"
#include "src/framework/Service/ServiceInstaller.h"
#include "src/framework/Service/ServiceLocator.h"

namespace service_test {

// Empty interfaces that differ only in type, which is all that Register and Get need to tell one
// service from another.
class IPoolManager : public ServiceInterface<IPoolManager> {};
class IDataManager : public ServiceInterface<IDataManager> {};
class IUIManager : public ServiceInterface<IUIManager> {};

// Init calls of the running test in order. It outlives the fixture, so SetUp has to empty it.
std::vector<std::string> g_inits;

// A service whose Init records itself, and throws when asked to.
template <class I>
struct FakeService : engine::Component, I {
    // Set by Make after the component has been added, so it is in place before a registration
    // calls Init.
    std::string label;
    bool failInit = false;
    void Init() override {
        // Recorded before the throw, so a failing Init still appears in the list.
        g_inits.push_back(label);
        if (failInit) throw std::runtime_error(label + " failed");
    }
};
using DataManager = FakeService<IDataManager>;
using UIManager = FakeService<IUIManager>;
using PoolManager = FakeService<IPoolManager>;

// Implements two service interfaces (the game has none such; the installer registers it twice).
struct TwoFaced : engine::Component, IDataManager, IUIManager {
    // There is no label here, so a fixed text is recorded, once per Init call.
    void Init() override { g_inits.push_back("two-faced"); }
};

class ServiceTest : public ::testing::Test {
protected:
    // Has to stay declared before boot: members are initialised in declaration order, and boot's
    // initialiser creates its object in this world.
    engine::World world;
    void SetUp() override {
        ServiceLocator::Clear();
        g_inits.clear();
    }
    void TearDown() override { ServiceLocator::Clear(); }
    template <class T>
    T* Make(const std::string& label) {
        // Only creates the component on an object named after the label. Registering it is left to
        // the test, so Init has not been recorded yet.
        auto* s = engine::GameObject::Create(world, label)->AddComponent<T>();
        // The assignment is compiled only for types with a label, which lets TwoFaced, which has
        // none, go through Make too.
        if constexpr (requires { s->label; }) s->label = label;
        return s;
    }
    engine::GameObject* boot = engine::GameObject::Create(world, "Boot");
};

TEST_F(ServiceTest, RegisteringRunsInitAndALaterRegistrationReplacesTheEarlier) {
    EXPECT_EQ(ServiceLocator::Get<IPoolManager>(), nullptr);
    auto* first = Make<PoolManager>("first");
    auto* second = Make<PoolManager>("second");
    ServiceLocator::Register<IPoolManager>(first);
    EXPECT_EQ(ServiceLocator::Get<IPoolManager>(), first);
    // No Unregister comes in between: the newcomer takes the slot over, and its Init runs as well,
    // which makes the list first, second.
    ServiceLocator::Register<IPoolManager>(second);
    EXPECT_EQ(ServiceLocator::Get<IPoolManager>(), second);
    EXPECT_EQ(g_inits, (std::vector<std::string>{"first", "second"}));
    ServiceLocator::Unregister<IPoolManager>();
    EXPECT_EQ(ServiceLocator::Get<IPoolManager>(), nullptr);
}

TEST_F(ServiceTest, AMissingServiceIsNothingAndRequireLogsIt) {
    engine::LogCapture log;
    EXPECT_EQ(ServiceLocator::Get<IUIManager>(), nullptr);
    // Get is silent about a missing service, so callers may use it to probe. Require returns null
    // too but logs an error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ServiceLocator::Require<IUIManager>(), nullptr);
    // The logged type name joins namespace and class with a dot, not with the C++ double colon.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"ServiceLocator: no service_test.IUIManager is registered"});
}

TEST_F(ServiceTest, ADestroyedServiceReadsAsNothing) {
    auto* data = Make<DataManager>("data");
    ServiceLocator::Register<IDataManager>(data);
    // Nothing unregisters the service by hand, yet Get must answer null rather than hand out a
    // dangling pointer.
    engine::DestroyImmediate(&data->gameObject());
    EXPECT_EQ(ServiceLocator::Get<IDataManager>(), nullptr);
}

TEST_F(ServiceTest, TheInstallerRegistersEachServiceUnderItsInterfacesAndRemovesItself) {
    auto* bus = Make<EventBus>("bus");
    auto* data = Make<DataManager>("data");
    boot->SetActive(false);  // the installer is created when its object becomes active
    auto* installer = boot->AddComponent<ServiceInstaller>();
    // Filled while the object is still inactive, because the activation reads the list and
    // registers at once.
    installer->_services = {bus, data};
    boot->SetActive(true);  // created now
    EXPECT_EQ(ServiceLocator::Get<IEventBus>(), bus);
    EXPECT_EQ(ServiceLocator::Get<IDataManager>(), data);
    EXPECT_EQ(ServiceLocator::Get<IService>(), nullptr);  // never under IService itself
    // Only the fake records its Init, so the bus leaves no entry although it was registered first.
    EXPECT_EQ(g_inits, std::vector<std::string>{"data"});
    // The installer's removal is looked for after a frame, not straight after the activation.
    world.Step();
    EXPECT_EQ(boot->GetComponent<ServiceInstaller>(), nullptr);
}

TEST_F(ServiceTest, AFailingInitStopsTheInstallationThere) {
    auto* data = Make<DataManager>("data");
    auto* ui = Make<UIManager>("ui");
    ui->failInit = true;
    auto* pool = Make<PoolManager>("pool");
    boot->SetActive(false);
    auto* installer = boot->AddComponent<ServiceInstaller>();
    // The failing service sits in the middle, so the test sees both sides: data before it stays
    // registered, pool after it is never reached.
    installer->_services = {data, ui, pool};
    engine::LogCapture log;
    boot->SetActive(true);
    world.Step();
    EXPECT_EQ(ServiceLocator::Get<IDataManager>(), data);
    EXPECT_EQ(ServiceLocator::Get<IUIManager>(), ui);  // stored before its Init ran
    EXPECT_EQ(ServiceLocator::Get<IPoolManager>(), nullptr);
    EXPECT_EQ(g_inits, (std::vector<std::string>{"data", "ui"}));
    // Still present after the step: the installer removes itself only when its whole list went
    // through.
    EXPECT_NE(boot->GetComponent<ServiceInstaller>(), nullptr);
    // The exception does not escape SetActive. It ends as a single logged error that carries the
    // exception's text.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("ui failed"), std::string::npos) << log.Errors()[0];
}

TEST_F(ServiceTest, AnEmptySlotStopsTheInstallationToo) {
    auto* data = Make<DataManager>("data");
    auto* pool = Make<PoolManager>("pool");
    boot->SetActive(false);
    auto* installer = boot->AddComponent<ServiceInstaller>();
    // The null slot is treated like a failing Init: one error, pool is not registered and the
    // installer stays.
    installer->_services = {data, nullptr, pool};
    engine::LogCapture log;
    boot->SetActive(true);
    EXPECT_EQ(ServiceLocator::Get<IPoolManager>(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    world.Step();
    EXPECT_NE(boot->GetComponent<ServiceInstaller>(), nullptr);
}

TEST_F(ServiceTest, AServiceWithTwoInterfacesIsRegisteredAndInitialisedUnderBoth) {
    auto* both = Make<TwoFaced>("both");
    boot->SetActive(false);
    boot->AddComponent<ServiceInstaller>()->_services = {both};
    boot->SetActive(true);
    EXPECT_EQ(ServiceLocator::Get<IDataManager>(), both);
    EXPECT_EQ(ServiceLocator::Get<IUIManager>(), both);
    // One component fills two slots, and each registration calls Init, so a service with several
    // interfaces needs an Init that can run repeatedly.
    EXPECT_EQ(g_inits, (std::vector<std::string>{"two-faced", "two-faced"}));
}

// ---- SceneSingleton ----

struct Counter : SceneSingleton<Counter> {
    int initiated = 0;
    void Initiate() override { ++initiated; }
};

TEST_F(ServiceTest, SceneSingletonMakesATemporaryInstanceOnceAndFindsItAfterwards) {
    engine::LogCapture log;
    // No Counter exists in the world yet, so Instance creates one on a new object and warns about
    // it.
    Counter* c = Counter::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject().name(), "Temp Instance of service_test.Counter");
    EXPECT_EQ(c->initiated, 2);  // at its creation and by Instance
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"No instance of service_test.Counter, a temporary one is created."});
    // The second lookup returns the same pointer without another warning, so nothing new was
    // created.
    EXPECT_EQ(Counter::Instance(), c);
    EXPECT_EQ(log.Warnings().size(), 1u);
    world.SendApplicationQuit();  // clears the instance: the next Instance finds the same component
    EXPECT_EQ(Counter::Instance(), c);
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(ServiceTest, SceneSingletonFindsAnInstanceInTheScene) {
    auto* placed = engine::GameObject::Create(world, "Placed")->AddComponent<Framework::Invoker>();
    engine::LogCapture log;
    EXPECT_EQ(Framework::Invoker::Instance(), placed);
    EXPECT_TRUE(log.Lines().empty());
    // With the placed object gone, the next Instance must not return the old pointer; it falls
    // back to a temporary object.
    engine::DestroyImmediate(&placed->gameObject());
    Framework::Invoker* temp = Framework::Invoker::Instance();
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->gameObject().name(), "Temp Instance of Framework.Invoker");
}

// Used by one test alone, so no other test can have left an instance of it behind.
struct Lonely : SceneSingleton<Lonely> {};

// Plain TEST instead of the fixture, because the fixture would bring a world. Both the warning and
// the error are logged, and the caller gets null.
TEST(SceneSingleton, WithoutAWorldLogsTheProblemAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"No instance of service_test.Lonely, a temporary one is created."});
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Problem during the creation of service_test.Lonely"});
}

TEST_F(ServiceTest, KeepAndPersistAcrossScenesSurviveASingleLoad) {
    world.RegisterScene("Next", [](engine::World& w, engine::Scene&) { engine::GameObject::Create(w, "InNext"); });
    auto* keep = engine::GameObject::Create(world, "Keep");
    keep->AddComponent<KeepAcrossScenes>();
    auto* persist = engine::GameObject::Create(world, "Persist");
    persist->AddComponent<PersistAcrossScenes>();
    auto* plain = engine::GameObject::Create(world, "Plain");
    // A Ref turns false once its object is destroyed, so it can be asked after the load, when a
    // raw pointer might dangle.
    engine::Ref<engine::GameObject> keepRef(keep), persistRef(persist), plainRef(plain);
    world.LoadScene("Next");
    world.Step();
    EXPECT_TRUE(keepRef);
    EXPECT_TRUE(persistRef);
    // The control case: an object with neither component is destroyed, which shows that the load
    // really cleared the old scene.
    EXPECT_FALSE(plainRef);
}

}  // namespace service_test
