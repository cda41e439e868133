/*
 * Routes notices and report events through two replaceable callbacks held in one shared static.
 * Without a notice callback a notice becomes a log line and an event; without a report callback
 * events are dropped.
 */
#include "ads/AdsOutlets.h"

#include "platform/Debug.h"

namespace rb {
namespace {

struct Outlets {
  AdsOutlets::Notice notice;
  AdsOutlets::Report report;
};

Outlets& Current() {
  // Built on first use, so an outlet can be set even during another file's static initialization.
  static Outlets outlets;
  return outlets;
}

}  // namespace

void AdsOutlets::SetNotice(Notice notice) {
  Current().notice = std::move(notice);
}

void AdsOutlets::SetReport(Report report) {
  Current().report = std::move(report);
}

void AdsOutlets::ShowInfoNotice(const std::string& text) {
  // A set outlet takes over entirely: the log line and event below are then skipped.
  if (Current().notice) {
    Current().notice(text);
    return;
  }
  Debug::Log("[Notice] " + text);
  Json event = Json::object();
  event["event"] = "notice";
  event["text"] = text;
  event["kind"] = "info";
  ReportEvent(event);
}

void AdsOutlets::ReportVideo(const std::string& placement, const std::string& provider,
                             bool completed) {
  Json event = Json::object();
  event["event"] = "video";
  event["placement"] = placement;
  event["completed"] = completed;
  event["provider"] = provider;
  ReportEvent(event);
}

void AdsOutlets::ReportEvent(const Json& event) {
  if (Current().report) Current().report(event);
}

}  // namespace rb
