// The notice line: its rise and fade on real time, replacement, colours by kind, the report.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "ui/NotificationText.h"
#include "ui/UiFixture.h"

namespace rb::test {
namespace {

class NotificationTextTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* canvas = MakeCanvas("Notice");
    canvas->SetActive(false);
    GameObject* label = GameObject::Create("text", canvas);
    label->AddComponent<RectTransform>()->anchoredPosition = {0, 300};
    text = label->AddComponent<Text>();
    notice = canvas->AddComponent<NotificationText>();
    notice->text = text;
    canvas->SetActive(true);
  }
  float Y() const { return text->GetComponent<RectTransform>()->anchoredPosition.y; }

  Text* text = nullptr;
  NotificationText* notice = nullptr;
};

TEST_F(NotificationTextTest, RisesFadesAndHidesInOneSecondEvenWhilePaused) {
  for (float scale : {1.f, 0.f}) {
    SCOPED_TRACE(scale);
    Time::SetTimeScale(scale);
    notice->Show("No ads available at this time");
    EXPECT_TRUE(notice->IsVisible());
    EXPECT_EQ(text->text, "No ads available at this time");
    Wait(0.2f);
    EXPECT_NEAR(Y(), 300, 0.5f);  // the rise waits 0.2 s
    Wait(0.6f);
    EXPECT_GT(Y(), 330);
    EXPECT_FLOAT_EQ(text->color.a, 1);  // the fade starts at 0.8 s
    Wait(0.1f);
    EXPECT_LT(text->color.a, 0.75f);
    EXPECT_TRUE(notice->IsVisible());
    Wait(0.15f);
    EXPECT_FALSE(notice->IsVisible());
    EXPECT_NEAR(Y(), 350, 0.01f);
  }
}

TEST_F(NotificationTextTest, ANewNoticeReplacesTheOldOneAndRunsItsFullSecond) {
  notice->Show("first");
  Wait(0.5f);
  notice->Show("second");
  EXPECT_EQ(text->text, "second");
  EXPECT_NEAR(Y(), 300, 0.01f);  // back at the start at once
  Wait(0.9f);
  EXPECT_TRUE(notice->IsVisible());  // 1.4 s after the first: the first's timing is gone
  Wait(0.15f);
  EXPECT_FALSE(notice->IsVisible());
}

TEST_F(NotificationTextTest, KindSetsTheOutlineOrTheTextColourAndIsReported) {
  notice->Show("saved", NoticeType::Info);
  EXPECT_EQ(text->color.g, 1);  // no outline: green for information
  notice->Show("oops", NoticeType::Error);
  EXPECT_EQ(text->color, Color::white());
  notice->textOutline = true;
  notice->Show("saved", NoticeType::Info);
  EXPECT_EQ(text->outlineColor, notice->infoColor);
  notice->Show("oops", NoticeType::Error);
  EXPECT_EQ(text->outlineColor, notice->errorColor);

  auto lines = Reports("notice");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(DumpJson(lines[0]), R"({"event":"notice","text":"saved","kind":"info"})");
  EXPECT_EQ(lines[1]["kind"], "error");
}

}  // namespace
}  // namespace rb::test
