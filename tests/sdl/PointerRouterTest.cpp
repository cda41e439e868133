// The desktop game's one path for pointer events, from the mouse or a script: presses on the
// developer console's window stay there with their release; the rest reach the game.
#include "sdl/PointerRouter.h"

#include <gtest/gtest.h>

#include "core/IngameConsole.h"
#include "platform/World.h"
#include "platform/input/InputScript.h"

namespace rb::sdl {
namespace {

TEST(PointerRouterTest, ConsolePressesStayOnTheConsoleAndTheRestReachTheGame) {
  World::Reset();
  Input::Reset();
  Handle<IngameConsole> console = GameObject::Create("console")->AddComponent<IngameConsole>();
  console->show = true;  // the small CONSOLE button
  const Rect button = console->windowRect;
  const Vector2 onButton{button.x + button.width / 2, button.y + button.height / 2};
  ConsoleView view;
  PointerRouter router(view, console);
  auto frame = [] {
    World::Step(1.f / 60);
    return Input::GetMouseButtonDown(0) ? 'd' : Input::GetMouseButtonUp(0) ? 'u' : '-';
  };

  router.Route(PointerEventKind::Down, onButton);
  EXPECT_EQ(frame(), '-');
  EXPECT_TRUE(console->screenFulling);  // the button opened the full window
  router.Route(PointerEventKind::Move, {540, 1500});
  router.Route(PointerEventKind::Up, {540, 1500});
  EXPECT_EQ(frame(), '-');  // its release never reaches the game

  console->show = false;
  router.Route(PointerEventKind::Down, onButton);
  EXPECT_EQ(frame(), 'd');
  router.Route(PointerEventKind::Down, {10, 10});  // a second press while down is no press
  router.Route(PointerEventKind::Up, {540, 1500});
  EXPECT_EQ(frame(), 'u');
  EXPECT_EQ(Vector2(Input::mousePosition()), InputScript::ReferenceToScreen({540, 1500}));

  router.Route(PointerEventKind::Down, {540, 1500});
  frame();
  router.Lift();  // the window went away
  EXPECT_EQ(frame(), 'u');
  EXPECT_FALSE(router.pointerDown());
  World::Reset();
}

}  // namespace
}  // namespace rb::sdl
