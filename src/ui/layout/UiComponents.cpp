/*
 * Fills the component registry with the interface's buttons, frames and popups and the engine's
 * scroll and layout types, tying field names to member pointers and enum words to their values.
 * RegisterAll does this in one pass, entering each base ahead of the types that inherit it.
 * IsButtonKind works apart from the registry, from a fixed set of names, so its answer does not
 * depend on whether RegisterAll has run. A new button kind therefore needs an entry in both
 * places.
 */
#include "ui/layout/UiComponents.h"

#include <set>

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonExplorer.h"
#include "ui/ButtonSliderOnOff.h"
#include "ui/ButtonStatus.h"
#include "ui/ConfirmPopup.h"
#include "ui/HoldButton.h"
#include "ui/NotificationText.h"
#include "ui/ObjectsDisplay.h"
#include "ui/RewardItem.h"
#include "ui/RewardPopup.h"
#include "ui/RippleButton.h"
#include "ui/TweenFrame.h"

namespace rb {

void UiComponents::RegisterAll() {
  // The flag lasts for the whole process and is set before the first entry, so a repeated or
  // nested call returns at once.
  static bool done = false;
  if (done) return;
  done = true;
  using R = ComponentRegistry;
  // The buttons that name this type in Inherits list only the fields they add, so clickScale,
  // invokeOnce and interactable are not repeated for them.
  R::Register<ButtonBase>()
      .Field("clickScale", &ButtonBase::clickScale)
      .Field("invokeOnce", &ButtonBase::invokeOnce)
      .Field("interactable", &ButtonBase::interactable);
  R::Register<ButtonExplorer>()
      .Inherits<ButtonBase>()
      .Field("soundClickEnable", &ButtonExplorer::soundClickEnable)
      .Field("disableColor", &ButtonExplorer::disableColor)
      .Enum("disableType", &ButtonExplorer::disableType,
            std::map<std::string, DisableType>{{"NONE", DisableType::NONE},
                                               {"COLOR", DisableType::COLOR},
                                               {"MASK", DisableType::MASK},
                                               {"MATERIAL", DisableType::MATERIAL}});
  R::Register<ButtonStatus>().Inherits<ButtonBase>();
  R::Register<ButtonSliderOnOff>().Inherits<ButtonBase>().Field("isON", &ButtonSliderOnOff::isON);
  // HoldButton and RippleButton name no base here, so each lists its own interactable, and a field
  // added to the ButtonBase entry is not added to theirs.
  R::Register<HoldButton>().Field("interactable", &HoldButton::interactable);
  R::Register<RippleButton>()
      .Field("invokeOnce", &RippleButton::invokeOnce)
      .Field("activeScale", &RippleButton::activeScale)
      .Field("interactable", &RippleButton::interactable)
      .Field("playSoundClick", &RippleButton::playSoundClick);
  R::Register<ObjectsDisplay>()
      .Field("lstGameObject", &ObjectsDisplay::lstGameObject)
      .Field("indexSelect", &ObjectsDisplay::indexSelect);
  R::Register<NotificationText>()
      .Field("errorColor", &NotificationText::errorColor)
      .Field("infoColor", &NotificationText::infoColor);
  R::Register<ButtonBack>().Field("frame", &ButtonBack::frame);
  R::Register<ButtonClose>().Field("frame", &ButtonClose::frame);
  R::Register<TweenFrame>().Field("screenID", &TweenFrame::screenID);
  R::Register<ConfirmPopup>().Inherits<TweenFrame>();
  R::Register<RewardPopup>().Inherits<TweenFrame>().Field("defaultTitle",
                                                          &RewardPopup::defaultTitle);
  R::Register<RewardItem>();

  // The engine's scroll views, masks and layout groups, for lists and rows laid out in data.
  const std::map<std::string, TextAnchor> alignments{
      {"upper-left", TextAnchor::UpperLeft},   {"upper-center", TextAnchor::UpperCenter},
      {"upper-right", TextAnchor::UpperRight}, {"middle-left", TextAnchor::MiddleLeft},
      {"center", TextAnchor::MiddleCenter},    {"middle-right", TextAnchor::MiddleRight},
      {"lower-left", TextAnchor::LowerLeft},   {"lower-center", TextAnchor::LowerCenter},
      {"lower-right", TextAnchor::LowerRight}};
  R::Register<ScrollRect>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  R::Register<Mask>().Field("showMaskGraphic", &Mask::showMaskGraphic);
  // Adds the fields the three layout groups share. It reads the component type from the entry's
  // Type alias and gives the entry back, so each caller can chain further fields such as spacing.
  auto group = [&](auto entry) {
    using G = typename decltype(entry)::Type;
    // childAlignment takes the words of the map above: "upper-left" gives TextAnchor::UpperLeft,
    // and the middle cell is plain "center", with no "middle-center" key.
    entry.Field("padding", &G::padding)
        .Field("fitContent", &G::fitContent)
        .Enum("childAlignment", &G::childAlignment, alignments);
    return entry;
  };
  group(R::Register<VerticalLayoutGroup>())
      .Field("spacing", &VerticalLayoutGroup::spacing)
      .Field("controlChildSize", &VerticalLayoutGroup::controlChildSize);
  group(R::Register<HorizontalLayoutGroup>())
      .Field("spacing", &HorizontalLayoutGroup::spacing)
      .Field("controlChildSize", &HorizontalLayoutGroup::controlChildSize);
  group(R::Register<GridLayoutGroup>())
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraintCount", &GridLayoutGroup::constraintCount)
      .Enum("constraint", &GridLayoutGroup::constraint,
            std::map<std::string, GridLayoutGroup::Constraint>{
                {"Flexible", GridLayoutGroup::Constraint::Flexible},
                {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
}

// The match is exact and case-sensitive: "HoldButton" gives true, "holdButton" and an empty name
// give false. ButtonBack and ButtonClose are registered as components but are not in the set, so
// they give false too.
bool UiComponents::IsButtonKind(const std::string& name) {
  static const std::set<std::string> kinds{"ButtonBase",        "ButtonExplorer", "ButtonStatus",
                                           "ButtonSliderOnOff", "HoldButton",     "RippleButton"};
  return kinds.count(name) > 0;
}

}  // namespace rb
