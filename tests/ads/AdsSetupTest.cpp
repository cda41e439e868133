// Start-up of the ad services: the configuration asset and its errors, which providers are set
// up, duplicates, the test-device registration, and the wrappers' log lines.
#include <fstream>

#include "ads/AdsFixture.h"
#include "platform/Assets.h"
#include "platform/HeadlessDevices.h"
#include "platform/Services.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

using State = SimulatedVideo::State;

// The data roots for one test, put back afterwards.
class DataRoots {
 public:
  // The member initialiser runs before the body, so the old roots are copied before they are
  // replaced.
  explicit DataRoots(std::vector<std::string> roots) : saved_(Assets::Roots()) {
    Assets::SetRoots(std::move(roots));
  }
  // Runs when the test body is left by any normal path, including the early return of a failed
  // ASSERT, so the next test finds the old roots.
  ~DataRoots() { Assets::SetRoots(saved_); }

 private:
  std::vector<std::string> saved_;
};

// Collects the messages that start with `tag`: rfind with position 0 can match only at the very
// start, so a tag in mid-line does not count. Log order is kept, which lets callers compare a
// whole sequence.
std::vector<std::string> LinesFrom(const LogCapture& logs, const std::string& tag) {
  std::vector<std::string> out;
  for (const auto& line : logs.lines)
    if (line.message.rfind(tag, 0) == 0) out.push_back(line.message);
  return out;
}

// A field of the wrong type costs only that field: it keeps its default, an error names it, and
// the rest of the file is still read. Text that is not JSON at all yields no configuration.
TEST_F(AdsTest, TheConfigurationAssetReadsItsFieldsAndNamesWhatItRefuses) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "ads");
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // text is on disk before Load reads it.
  std::ofstream(dir.File("ads/Odd.json"))
      << R"({"enableLog": "yes", "rewardID_android": 5, "useVideoAdsBackup": false,
            "videoAdsAppID_iOS": "ios-app"})";
  std::ofstream(dir.File("ads/Broken.json")) << "{ not json";
  // Declared after `dir`, so it is destroyed first: the roots stop pointing at the temporary
  // folder before that folder's own destructor runs.
  DataRoots roots({dir.path().string()});

  auto odd = MediationAdsConfig::Load("ads/Odd");
  ASSERT_TRUE(odd);
  EXPECT_FALSE(odd->enableLog);
  EXPECT_EQ(odd->rewardID_android, "");
  EXPECT_FALSE(odd->IsUseVideoAdsBackup());
  EXPECT_TRUE(odd->UseTestID());  // absent: the default of a new asset
  EXPECT_EQ(logs.Count(dir.File("ads/Odd.json") + ": enableLog: expected true or false; "
                                                  "keeping the default"),
            1);
  EXPECT_EQ(logs.Count(dir.File("ads/Odd.json") + ": rewardID_android: expected a text; "
                                                  "keeping the default"),
            1);

  EXPECT_FALSE(MediationAdsConfig::Load("ads/Broken"));
  // Drops the lines about the two files above, so the comparison below can demand that the missing
  // file logs this one line and nothing more.
  logs.Clear();
  EXPECT_FALSE(MediationAdsConfig::Load("ads/Nowhere"));
  EXPECT_EQ(logs.Messages(), std::vector<std::string>{"[MediationAdsConfig] Configuration file "
                                                      "was not found at path: ads/Nowhere"});

  // The ids follow the platform: Android and the desktop stand-ins read the Android ids.
  Services::SetPlatform(RuntimePlatform::IPhone);
  // The id is chosen when it is asked for, not when the file is read: the same object answers
  // "ios-app" here and, after the switch below, the Android id, which this file leaves out and
  // which is therefore empty.
  EXPECT_EQ(odd->VideoAdsAppID(), "ios-app");
  Services::SetPlatform(RuntimePlatform::Headless);
  EXPECT_EQ(odd->VideoAdsAppID(), "");
}

TEST_F(AdsTest, WithoutTheConfigurationNoProviderServesAndThePlayerIsTold) {
  // A data folder with the interface's layouts and nothing else.
  TempDir data;
  // The notice needs the interface, so its layouts are linked in while ads/MediationAdsConfig
  // stays absent.
  std::filesystem::create_directory_symlink(std::string(REBOUND_SOURCE_DATA_DIR) + "/ui",
                                            data.path() / "ui");
  DataRoots roots({data.path().string()});
  // Must follow the change of roots: with no instance held, the next use looks the asset up again
  // and searches the bare folder.
  MediationAdsConfig::SetInstance(nullptr);
  Boot(AdsMode::Ready);
  StepSeconds(5);
  EXPECT_EQ(logs.Count("[MediationAdsConfig] Configuration file was not found at path: "
                       "ads/MediationAdsConfig"),
            1);
  EXPECT_FALSE(Manager()->useVideoAdsBackup);
  EXPECT_FALSE(Video());
  EXPECT_FALSE(Manager()->HasRewardVideo());
  EXPECT_EQ(Sim().mediation().loadRequests(), 0);
  // No frame is stepped between this call and the check, so the notice has to be reported within
  // the call itself.
  AdsLogicManager::Instance()->ShowRewardVideo([] {}, [] {});
  EXPECT_EQ(notices.size(), 1u);
}

// One way to leave a provider out: the edit to the configuration, the exact error lines it causes,
// and which providers still ask for videos.
struct MissingSetting {
  const char* name;
  std::function<void(MediationAdsConfig&)> edit;
  // Compared with all error lines of the run, in order, so an unrelated error fails the case too.
  // An empty list means the setting is a choice, not a mistake.
  std::vector<std::string> errors;
  bool mediationLoads, backupLoads;
};

class MissingSettingTest : public AdsTest, public ::testing::WithParamInterface<MissingSetting> {};

TEST_P(MissingSettingTest, ALeftOutIdTurnsOffOnlyItsProvider) {
  const MissingSetting& m = GetParam();
  // Has to come before Boot, since the providers are set up from the configuration while the scene
  // starts.
  UseConfig(m.edit);
  Boot(AdsMode::Ready);
  // The mediation wrapper waits 2 s before its first load and the load takes a frame, so 3 s
  // leaves time for a video to be ready on either side.
  StepSeconds(3);
  std::vector<std::string> errors;
  for (const auto& line : logs.lines)
    if (line.type == LogType::Error) errors.push_back(line.message);
  EXPECT_EQ(errors, m.errors);
  EXPECT_EQ(Sim().mediation().loadRequests() > 0, m.mediationLoads);
  EXPECT_EQ(Sim().video().loadRequests() > 0, m.backupLoads);
  EXPECT_EQ(Manager()->HasRewardVideo(), m.mediationLoads || m.backupLoads);
}

// The first two cases empty an id that a provider still in use needs, which is an error. The last
// two switch a provider off by its flag, which is silent. In all four the other provider keeps
// loading, so a video is still available.
INSTANTIATE_TEST_SUITE_P(
    Config, MissingSettingTest,
    ::testing::Values(
        MissingSetting{"RewardId",
                       [](MediationAdsConfig& c) { c.rewardID_android.clear(); },
                       {"[MediationAds] Rewarded Video id was not config!",
                        "[MediationAds] Your Game use Rewarded Video but RewardedVideoID is "
                        "empty!"},
                       false,
                       true},
        MissingSetting{"VideoAppId",
                       [](MediationAdsConfig& c) { c.videoAdsAppID_android.clear(); },
                       {"[VideoAds] AppID is empty!"},
                       true,
                       false},
        MissingSetting{"RewardedOff",
                       [](MediationAdsConfig& c) { c.useRewardVideoAd = false; },
                       {},
                       false,
                       true},
        MissingSetting{"NoBackup",
                       [](MediationAdsConfig& c) { c.useVideoAdsBackup = false; },
                       {},
                       true,
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, WithoutMediationNoProviderIsSetUp) {
  Boot(AdsMode::Ready);
  // A manager whose scene data turns mediation off, in place of the one the start-up made.
  Object::DestroyImmediate(Manager()->gameObject());
  GameObject* holder = GameObject::Create("AdsManager");
  // The object is inactive while the component is added, so the manager does not start with its
  // default settings. Activating it after useMediation is cleared lets the start-up see the flag.
  holder->SetActive(false);
  AdsManager* manager = holder->AddComponent<AdsManager>();
  manager->useMediation = false;
  holder->SetActive(true);
  StepSeconds(3);
  // The backup is missing as well: turning mediation off leaves out both providers, not just the
  // primary.
  EXPECT_FALSE(manager->mediationAds);
  EXPECT_FALSE(manager->videoAds);
  EXPECT_FALSE(manager->HasRewardVideo());
  Outcome outcome;
  manager->ShowRewardVideo(outcome.Success(), outcome.Failure());
  // Checked without stepping a frame: with no provider the failure action runs inside the call.
  EXPECT_EQ(outcome.failures, 1);
}

// A duplicate takes its whole GameObject with it, not just the component, so each one here gets an
// object of its own. Added to the manager's object, it would take the manager and the working
// wrappers along.
TEST_F(AdsTest, ASecondWrapperDestroysItsObjectAndTheFirstKeepsServing) {
  Boot(AdsMode::Ready);
  GameObject* extra = GameObject::Create("Extra");
  extra->AddComponent<MediationAds>();
  EXPECT_TRUE(extra->IsDestroyed());
  GameObject* extra2 = GameObject::Create("Extra 2");
  extra2->AddComponent<VideoAds>();
  EXPECT_TRUE(extra2->IsDestroyed());
  EXPECT_EQ(logs.Count("[MediationAds] Initialize multiple times!"), 1);
  EXPECT_EQ(logs.Count("[VideoAds] Initialize multiple times!"), 1);
  WaitUntilLoaded();
  // The static instance must still be the wrapper on the manager's object, not the duplicate that
  // was just destroyed.
  EXPECT_EQ(Mediation()->gameObject(), Manager()->gameObject());
  EXPECT_TRUE(Manager()->HasRewardVideo());
}

TEST_F(AdsTest, TheDeviceIdGoesToTheSdkOnlyAsATestDevice) {
  Boot(AdsMode::Ready);
  // The headless stand-in has no id: nothing that names the device is handed over.
  EXPECT_TRUE(Sim().mediation().testDevices().empty());

  FixedAdvertisingId id("0000-test-device");
  // The service is given the address of a local, so it has to be withdrawn at the end of the test.
  // The checks in between are EXPECTs, which do not return early and skip that.
  Services::SetAdvertisingId(&id);
  // With false first, the id is available but must not be passed on; with true, the same id must
  // arrive. The flag alone makes the difference.
  for (bool useTestId : {false, true}) {
    UseConfig([&](MediationAdsConfig& c) { c.useTestID = useTestId; });
    // Providers are set up when a manager is created, so each pass removes the old one, resets the
    // simulated SDK and lets Instance() make another under the configuration just installed. No
    // frame is stepped, so the registration must happen during that creation.
    Object::DestroyImmediate(Manager()->gameObject());
    Sim().mediation().Reset();
    AdsManager::Instance();
    EXPECT_EQ(Sim().mediation().testDevices(), useTestId
                                                   ? std::vector<std::string>{"0000-test-device"}
                                                   : std::vector<std::string>{});
  }
  Services::SetAdvertisingId(nullptr);
}

// The complete list of lines one wrapper writes, in order, from start-up to the frame on which the
// caller hears back.
struct LogWalk {
  const char* name;
  AdsMode mode;
  const char* tag;
  std::vector<std::string> lines;
};

class LogWalkTest : public AdsTest, public ::testing::WithParamInterface<LogWalk> {};

TEST_P(LogWalkTest, TheWrapperWritesItsLinesWhenTheLogFlagIsOn) {
  const LogWalk& w = GetParam();
  UseConfig([](MediationAdsConfig& c) { c.enableLog = true; });
  Boot(w.mode);
  // In this mode the primary gets no video, so WaitUntilLoaded, which wants both providers ready,
  // would time out.
  if (w.mode == AdsMode::Backup) {
    ASSERT_TRUE(StepUntil([&] { return Video()->HasRewardVideo(); }, 3));
  } else {
    WaitUntilLoaded();
  }
  Outcome outcome;
  Manager()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  // Stepping stops on the frame of the callback, which fixes where the expected lists end. A line
  // written on a later frame does not belong in them.
  ASSERT_TRUE(StepUntil([&] { return outcome.Calls() > 0; }, 7));
  EXPECT_EQ(LinesFrom(logs, w.tag), w.lines);
}

const std::string kUnit = "sim-rewarded-android";

// The endings differ by case. A watched mediation video already has its reward at the close, so it
// ends there and schedules no load. A skipped one waits 0.2 s for a late reward, reports false and
// then schedules a load after 2 s. The backup reloads with no delay, so its next video is loaded
// before the callback is seen.
INSTANTIATE_TEST_SUITE_P(
    Wrappers, LogWalkTest,
    ::testing::Values(
        LogWalk{"MediationWatched",
                AdsMode::Ready,
                "[MediationAds]",
                {"[MediationAds] Initialize SDK start...",
                 "[MediationAds] RequestRewardVideo id=" + kUnit + " after 2s, retry=0",
                 "[MediationAds] OnRewardVideoAdLoaded: id = " + kUnit,
                 "[MediationAds] ShowRewardVideo Start...",
                 "[MediationAds] OnRewardVideoAdOpened: id = " + kUnit,
                 "[MediationAds] OnRewardVideoEarnedReward: id = " + kUnit,
                 "[MediationAds] OnRewardVideoAdClosed: earnedRewardVideo=true"}},
        LogWalk{"MediationSkipped",
                AdsMode::Skip,
                "[MediationAds]",
                {"[MediationAds] Initialize SDK start...",
                 "[MediationAds] RequestRewardVideo id=" + kUnit + " after 2s, retry=0",
                 "[MediationAds] OnRewardVideoAdLoaded: id = " + kUnit,
                 "[MediationAds] ShowRewardVideo Start...",
                 "[MediationAds] OnRewardVideoAdOpened: id = " + kUnit,
                 "[MediationAds] OnRewardVideoAdClosed: delayCallback after 0.2s",
                 "[MediationAds] OnRewardVideoAdClosed callback with earnedRewardVideo=false.",
                 "[MediationAds] RequestRewardVideo id=" + kUnit + " after 2s, retry=0"}},
        LogWalk{
            "BackupWatched",
            AdsMode::Backup,
            "[VideoAds]",
            {"[VideoAds] Initialized SDK version=sim-1.0, appID=sim-video-app-android",
             "[VideoAds] RequestRewardVideo after 0s, retry=0", "[VideoAds] OnRewardVideoLoaded.",
             "[VideoAds] ShowRewardVideo..", "[VideoAds] OnRewardVideoOpening",
             "[VideoAds] OnRewardVideoAdFinish: showResult = 2-Finished",
             "[VideoAds] OnRewardVideoEarnedReward",
             "[VideoAds] OnRewardVideoClosed: getRewardSuccess=true",
             "[VideoAds] RequestRewardVideo after 0s, retry=0",
             "[VideoAds] OnRewardVideoLoaded."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither provider gets a video here, so failed loads are the wrappers' only news, and those are
// written as errors whatever the flag says.
TEST_F(AdsTest, WithTheLogFlagOffOnlyErrorsAreWritten) {
  Boot(AdsMode::None);
  // Long enough for two mediation attempts, at about 2 s and 7 s; the third waits another 10 s and
  // falls outside.
  StepSeconds(8);
  std::vector<std::string> plain, errors;
  for (const auto& line : logs.lines) {
    const bool wrapper =
        line.message.rfind("[MediationAds]", 0) == 0 || line.message.rfind("[VideoAds]", 0) == 0;
    if (!wrapper) continue;
    (line.type == LogType::Error ? errors : plain).push_back(line.message);
  }
  // The streamed text is evaluated only if the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(plain.empty()) << plain.front();
  // The backup fails first because it loads at start-up, while the mediation wrapper is still in
  // its 2 s wait.
  EXPECT_EQ(errors.front(),
            "[VideoAds] OnRewardVideoFailedToLoad: No fill for placement "
            "rewardedVideo");
  EXPECT_EQ(
      logs.Count("[MediationAds] OnRewardVideoAdFailedToLoad: id = " + kUnit + ", errorCode = 204"),
      2);  // after 2 s, then 5 s later
}

}  // namespace
}  // namespace rb::test
