// UI tweens reach their end values and stop with their component (a kill by target, or its
// destruction with or without its object).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/tween/TweenFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace rb {
namespace {

class UiTweensTest : public TweenFixture {
 protected:
  void SetUp() override {
    TweenFixture::SetUp();
    canvas_ = GameObject::Create("canvas");
    canvas_->AddComponent<Canvas>();
    element_ = GameObject::Create("element", canvas_);
    rect_ = element_->AddComponent<RectTransform>();
    image_ = element_->AddComponent<Image>();
    image_->type = Image::Type::Filled;
    group_ = element_->AddComponent<CanvasGroup>();
    GameObject* label = GameObject::Create("label", element_);
    text_ = label->AddComponent<Text>();
  }

 public:
  GameObject* canvas_ = nullptr;
  GameObject* element_ = nullptr;
  RectTransform* rect_ = nullptr;
  Image* image_ = nullptr;
  CanvasGroup* group_ = nullptr;
  Text* text_ = nullptr;
};

TEST_F(UiTweensTest, EachValueRunsToItsEnd) {
  UiTweens::Fade(*image_, 0.25f, 0.5f);
  UiTweens::Fade(*text_, 0, 0.5f);
  UiTweens::Fade(*group_, 0.5f, 0.5f);
  UiTweens::FillAmount(*image_, 0.2f, 0.5f);
  UiTweens::AnchorPosX(*rect_, 300, 0.5f);
  UiTweens::SizeDelta(*rect_, {40, 60}, 0.5f);
  Frames(2);  // half way, eased
  EXPECT_GT(image_->color.a, 0.25f);
  EXPECT_LT(image_->color.a, 1);
  Frames(2);
  EXPECT_EQ(image_->color.a, 0.25f);
  EXPECT_EQ(text_->color.a, 0);
  EXPECT_EQ(group_->alpha, 0.5f);
  EXPECT_EQ(image_->fillAmount(), 0.2f);
  EXPECT_EQ(rect_->anchoredPosition, Vector2(300, 0));
  EXPECT_EQ(rect_->sizeDelta, Vector2(40, 60));
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(UiTweensTest, TweensStopWithTheirComponentOrObjectAndByTarget) {
  struct Case {
    const char* name;
    std::function<void(UiTweensTest&)> stop;
    int left;  // tweens still running after the stop (of the image fade and the text fade); 0
               // when the text is gone too
  };
  const Case cases[] = {
      {"kill the image", [](UiTweensTest& t) { EXPECT_EQ(Tweens::Kill(t.image_), 1); }, 1},
      {"kill the text", [](UiTweensTest& t) { EXPECT_EQ(Tweens::Kill(t.text_, true), 1); }, 1},
      {"destroy the image", [](UiTweensTest& t) { Object::Destroy(t.image_); }, 1},
      {"destroy the object", [](UiTweensTest& t) { Object::Destroy(t.element_); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    UiTweens::Fade(*image_, 0, 1);
    UiTweens::Fade(*text_, 0, 1);
    EXPECT_TRUE(Tweens::IsTweening(image_));
    Frames(1);
    c.stop(*this);
    Frames(1);  // tweens of destroyed targets leave at their next update
    EXPECT_EQ(Tweens::ActiveCount(), size_t(c.left));
    Frames(10);
    if (c.left) {
      EXPECT_EQ(text_->color.a, 0);  // run out, or completed by the kill
    }
  }
}

}  // namespace
}  // namespace rb
