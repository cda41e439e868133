// World, screen and viewport conversions of the orthographic camera.
#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace rb {
namespace {

// Checks how an orthographic camera maps points between world units, screen pixels and viewport
// fractions, and how the main camera is looked up as cameras come and go. World and Screen hold
// global state, so the fixture resets both around a test. Where no resolution is set, the numbers
// rest on the reset screen of 1080 x 2160.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::Reset();
  }
  void TearDown() override {
    World::Reset();
    Screen::Reset();
  }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
  }
};

TEST_F(CameraTest, ScreenAndWorldPointsAtTwoScreenSizes) {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform().SetPosition({0, 0, -10});
  Camera* cam = go->AddComponent<Camera>();
  // This is half the visible height: 20 units over 2160 pixels make 108 pixels a unit, so screen y
  // 1836 is (1836 - 1080) / 108 = 7 units up.
  cam->orthographicSize = 10;
  struct Case {
    int width, height;
    // Screen z is the distance in front of the camera: from a camera at z -10, 10 lands on world z
    // 0.
    Vector3 screen, world;
  };
  const Case cases[] = {
      {1080, 2160, {540, 1080, 10}, {0, 0, 0}},
      {1080, 2160, {0, 0, 10}, {-5, -10, 0}},
      {1080, 2160, {1080, 2160, 10}, {5, 10, 0}},
      {1080, 2160, {540, 1836, 10}, {0, 7, 0}},  // the top lock line of the gun
      {1440, 2160, {0, 1080, 0}, {-20 / 3.f, 0, -10}},
      {540, 1080, {270, 0, 10}, {0, -10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.screen.x);
    Screen::SetResolution(c.width, c.height);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
  }
}

TEST_F(CameraTest, MovedAndTurnedCameraRoundTrips) {
  GameObject* go = GameObject::Create("Camera");
  go->transform().SetPosition({3, -2, -10});
  go->transform().SetEulerZ(90);
  Camera* cam = go->AddComponent<Camera>();
  // Turned a quarter counter-clockwise, the screen's right is the world's up: a point one unit
  // (216 px) right of the centre lies one unit above the camera.
  ExpectNear(cam->ScreenToWorldPoint({540 + 216, 1080, 10}), {3, -1, 0});
  // The second point lies off the z 0 plane, so depth has to survive the trip as well.
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{4.5f, -7, 1}, Vector3{-2, 8, 0}})
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}), {3, -2, 0});
  ExpectNear(cam->WorldToViewportPoint({3, -2, 0}), {0.5f, 0.5f, 10});
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = GameObject::Create("A")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), plain);
  GameObject* tagged = GameObject::Create("B");
  tagged->tag = "MainCamera";
  Camera* main = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  tagged->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  // B is still inactive, so once A is gone there is no camera to fall back on.
  Object::DestroyImmediate(plain->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ABadSizeDoesNotBreakTheConversions) {
  Camera* cam = GameObject::Create("C")->AddComponent<Camera>();
  // A visible height of zero has no meaningful answer, so the test asks for finite coordinates and
  // no particular value.
  cam->orthographicSize = 0;
  Vector3 w = cam->ScreenToWorldPoint({100, 100, 0});
  EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

}  // namespace
}  // namespace rb
