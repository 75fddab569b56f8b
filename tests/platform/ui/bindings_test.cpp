/*
 * Checks the calls that controls hold as data, from scene JSON to the moment they run. Broken
 * calls must make loadSceneJson refuse the scene with a message that leads to the faulty field. A
 * call whose argument has the wrong type passes as far as runCalls, which logs it and goes on. The
 * last test loads a valid scene and copies it, to see which object the copied call points to.
 */
#include <gtest/gtest.h>

#include "platform/core/operation_call.h"
#include "platform/core/scene_file.h"
#include "platform/ui/button.h"
#include "ui_test_support.h"

namespace {

// The call is the JSON text of one onClick entry, and the message is a piece of the error it must
// cause. The text has to be well-formed JSON, since it is parsed before the loader judges its
// meaning.
struct BadBinding {
  const char* call;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadBinding. Failures then show the call's text.
void PrintTo(const BadBinding& b, std::ostream* os) { *os << b.call; }

class BindingErrors : public ::testing::TestWithParam<BadBinding> {};

// Two separate searches check the error: one for the place (file, object, component, field), the
// same in each case, and one for the reason, which differs.
TEST_P(BindingErrors, ABadCallRefusesTheSceneWithItsPlace) {
  eng::HeadlessDriver driver{ui_test::quietConfig()};
  std::string text = R"({ "objects": [
    { "name": "Calls", "components": [ { "kind": "UiProbe" } ] },
    { "name": "Go", "components": [ { "kind": "Button", "onClick": [ )" +
                     std::string(GetParam().call) + R"( ] } ] } ] })";
  const eng::Result<eng::PreparedScene> loaded =
      eng::loadSceneJson(eng::Json::parse(text), "Bad.json", driver.engine().prefabs(), driver.engine().layers());
  EXPECT_FALSE(loaded);
  const std::string& error = loaded.message();
  EXPECT_NE(error.find("Bad.json: object \"Go\": component Button: field \"onClick\""), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BindingErrors,
    ::testing::Values(
        BadBinding{R"({ "target": "Calls", "operation": "Nope" })", "has no component with the operation \"Nope\""},
        BadBinding{R"({ "target": "Nowhere", "operation": "Ping" })", "no object at the path \"Nowhere\""},
        BadBinding{R"({ "target": "Calls", "kind": "UiProbe", "operation": "Nope" })",
                   "UiProbe has no operation \"Nope\""},
        BadBinding{R"({ "target": "Calls", "kind": "Image", "operation": "Ping" })", "Image has no operation \"Ping\""},
        BadBinding{R"({ "target": "Calls", "operation": "Note", "argument": [1] })", "an argument must be"},
        BadBinding{R"({ "target": "Calls", "operation": "Ping", "when": 1 })", "unknown key \"when\""},
        BadBinding{R"({ "operation": "Ping" })", "a call needs a \"target\""}));

TEST(Bindings, AnArgumentOfTheWrongTypeLogsALineAndTheOtherCallsStillRun) {
  ui_test::journal.clear();
  eng::HeadlessDriver driver{ui_test::quietConfig()};
  auto* object = driver.engine().createObject("Calls");
  object->addComponent<ui_test::UiProbe>();
  std::vector<eng::OperationCall> calls(2);
  calls[0] = {eng::Ref<eng::GameObject>(object), "", "SetCount", std::string("three")};
  calls[1] = {eng::Ref<eng::GameObject>(object), "", "Ping", {}};
  eng::runCalls(calls, "Test");
  // SetCount wants a number and gets the text "three", so it leaves no line here. The "ping" shows
  // that the second call still ran.
  EXPECT_EQ(ui_test::journal, (std::vector<std::string>{"ping"}));
  EXPECT_TRUE(driver.engine().log().contains("UiProbe.SetCount does not take the argument \"three\""));
}

TEST(Bindings, ACopiedControlCallsIntoTheCopyOfItsTemplate) {
  ui_test::journal.clear();
  eng::HeadlessDriver driver{ui_test::quietConfig()};
  std::string text = R"({ "objects": [ { "name": "Row", "children": [
    { "name": "Calls", "components": [ { "kind": "UiProbe" } ] },
    { "name": "Go", "components": [ { "kind": "Button", "onClick": [ { "target": "Row/Calls", "operation": "Ping" } ] } ] } ] } ] })";
  eng::Result<eng::PreparedScene> out =
      eng::loadSceneJson(eng::Json::parse(text), "Row.json", driver.engine().prefabs(), driver.engine().layers());
  // Must stop the test on failure, as the lines below reach into the result.
  ASSERT_TRUE(out) << out.message();
  driver.engine().adoptRoots(std::move(out->owned), out->roots);
  eng::GameObject* copy = driver.engine().instantiate(*driver.engine().find("Row"));
  auto* button = copy->transform().find("Go")->getComponent<eng::Button>();
  // Compares addresses, not names: the original row has a Calls child too, and a copied button
  // still aiming at that one would fail here.
  EXPECT_EQ(button->onClick[0].target.get(), copy->transform().find("Calls"));
}

}  // namespace
