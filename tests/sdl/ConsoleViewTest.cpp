/*
 * Drives the on-screen console by presses and checks both its state and its drawn pixels. Layout
 * works out the controls from the console's current state, and Press looks up a point among them,
 * changes the console and reports whether the press was taken or is left to the game. The tests
 * therefore find a control's rectangle through Layout just before pressing it. Each test gets a
 * fresh World holding one console.
 */
#include "sdl/ConsoleView.h"

#include <gtest/gtest.h>

#include "core/IngameConsole.h"
#include "core/LogCapture.h"
#include "platform/World.h"
#include "sdl/FrameRenderer.h"

namespace rb::sdl {
namespace {

class ConsoleViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    console_ = GameObject::Create("Console")->AddComponent<IngameConsole>();
  }
  void TearDown() override { World::Reset(); }
  static Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  // Asks Layout anew on every call, because the rectangles change when the window grows or
  // shrinks. A missing control records a failure and gives an empty rectangle, so the test goes on
  // instead of stopping here.
  Rect ControlRect(ConsoleView::Control::Kind kind) const {
    for (const auto& c : ConsoleView::Layout(*console_))
      if (c.kind == kind) return c.rect;
    ADD_FAILURE() << "no control " << kind;
    return {};
  }
  IngameConsole* console_ = nullptr;
  ConsoleView view_;
};

TEST_F(ConsoleViewTest, PressesActOnTheControlsAndNeverReachTheGame) {
  EXPECT_TRUE(ConsoleView::Layout(*console_).empty());  // hidden: nothing drawn, nothing taken
  EXPECT_FALSE(view_.Press(*console_, {1000, 40}));

  console_->Show();
  // The small window is one single control; pressing it opens the full window with the rest.
  ASSERT_EQ(ConsoleView::Layout(*console_).size(), 1u);
  EXPECT_EQ(ConsoleView::Layout(*console_)[0].label, "CONSOLE");
  EXPECT_FALSE(view_.Press(*console_, {500, 1000}));  // outside the small window: the game's
  EXPECT_TRUE(view_.Press(*console_, Centre(console_->windowRect)));
  EXPECT_TRUE(console_->screenFulling);
  EXPECT_FLOAT_EQ(console_->windowRect.width, 1080 - 2 * IngameConsole::Margin);

  using K = ConsoleView::Control;
  EXPECT_TRUE(view_.Press(*console_, Centre(ControlRect(K::Warning))));
  EXPECT_TRUE(console_->showWarning);
  EXPECT_TRUE(view_.Press(*console_, Centre(ControlRect(K::Normal))));
  // The two filters start out differently: warnings are off until the press above, normal lines
  // are on until this one.
  EXPECT_FALSE(console_->showNormal);
  EXPECT_TRUE(view_.Press(*console_, Centre(ControlRect(K::List))));  // taken, changes nothing
  // Gives Clear something to remove; with no line recorded the check for an empty list would prove
  // nothing.
  console_->RecordLog("one", "", LogType::Log);
  EXPECT_TRUE(view_.Press(*console_, Centre(ControlRect(K::Clear))));
  EXPECT_TRUE(console_->logs.empty());
  EXPECT_TRUE(view_.Press(*console_, Centre(ControlRect(K::Minimize))));
  EXPECT_FALSE(console_->screenFulling);
  EXPECT_FLOAT_EQ(console_->windowRect.width, 100);
  // Minimizing left only the small window, so it has to be opened again before there is a Hide
  // control to press.
  view_.Press(*console_, Centre(console_->windowRect));
  EXPECT_TRUE(view_.Press(*console_, Centre(ControlRect(K::Hide))));
  EXPECT_FALSE(console_->show);
}

TEST_F(ConsoleViewTest, TheFullWindowShowsTheCountsAndTheLines) {
  test::LogCapture quiet;
  console_->RecordLog("first line", "", LogType::Log);
  console_->RecordLog("it broke", "", LogType::Error);
  console_->RecordLog("it broke", "", LogType::Error);
  console_->Show();
  view_.Press(*console_, Centre(console_->windowRect));
  std::vector<std::string> labels;
  for (const auto& c : ConsoleView::Layout(*console_)) labels.push_back(c.label);
  // Counts go by recorded lines, not distinct texts, so the repeated error gives 2. The comparison
  // also fixes the order of the controls.
  EXPECT_EQ(labels, (std::vector<std::string>{" COLLAPSE", " NORMAL (1)", " ERROR (2)",
                                              " WARNING (0)", "MINIMIZE", "HIDE", "CLEAR", ""}));

  // A quarter of the 1080 x 2160 frame in each direction, so the picture fills the surface without
  // bars.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 540, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    // The block ends the FrameRenderer's life before the SDL renderer it draws through is
    // destroyed.
    FrameRenderer r(renderer, {});
    RenderFrame frame;
    frame.width = 1080;
    frame.height = 2160;
    frame.background = Color::white();
    const Letterbox box = Letterbox::Fit(270, 540);
    r.Draw(frame, box);
    view_.Draw(r, OutputMap::For(box, 1080, 2160), *console_);
    // The view draws after Draw has finished, so its output is flushed before the frame is
    // presented.
    r.Flush();
    SDL_RenderPresent(renderer);
  }
  // Dark window over the white frame, with red error text in the list.
  auto at = [&](int x, int y) {
    // RGBA32 stores bytes in the order red, green, blue, alpha on any machine; rows are pitch
    // bytes apart, which may exceed width * 4.
    return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
  };
  EXPECT_LT(at(135, 300)[0], 60);
  int red = 0;
  for (int y = 20; y < 500; ++y)
    for (int x = 0; x < 270; ++x) red += at(x, y)[0] > 180 && at(x, y)[1] < 80;
  EXPECT_GT(red, 20);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace rb::sdl
