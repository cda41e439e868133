/*
 * Wraps a preference store so that a callback follows its successful flushes. Reads, writes and
 * deletes go straight to the inner store and no state is cached here, so values, kinds and the
 * revision are the inner store's own. The callback runs inside Flush, before it returns to the
 * caller.
 */
#include "HookedStore.h"

namespace rb::app {
namespace {

class HookedStore final : public PreferenceStore {
 public:
  HookedStore(std::unique_ptr<PreferenceStore> inner, std::function<void()> afterFlush)
      : inner_(std::move(inner)), afterFlush_(std::move(afterFlush)) {}

  bool HasKey(const std::string& key) const override { return inner_->HasKey(key); }
  std::optional<PrefKind> KindOf(const std::string& key) const override {
    return inner_->KindOf(key);
  }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    return inner_->GetString(key, defaultValue);
  }
  int64_t GetInt(const std::string& key, int64_t defaultValue) const override {
    return inner_->GetInt(key, defaultValue);
  }
  double GetFloat(const std::string& key, double defaultValue) const override {
    return inner_->GetFloat(key, defaultValue);
  }
  void SetString(const std::string& key, const std::string& value) override {
    inner_->SetString(key, value);
  }
  void SetInt(const std::string& key, int64_t value) override { inner_->SetInt(key, value); }
  void SetFloat(const std::string& key, double value) override { inner_->SetFloat(key, value); }
  void DeleteKey(const std::string& key) override { inner_->DeleteKey(key); }
  void DeleteAll() override { inner_->DeleteAll(); }
  std::vector<std::string> Keys() const override { return inner_->Keys(); }
  uint64_t Revision() const override { return inner_->Revision(); }

  bool Flush() override {
    // A failed flush returns before the callback, which would otherwise act on data that was not
    // written. The callback's own outcome does not change the result.
    if (!inner_->Flush()) return false;
    afterFlush_();
    return true;
  }

 private:
  std::unique_ptr<PreferenceStore> inner_;
  // Must hold a callable: Flush calls it without a test, and an empty std::function throws when
  // called.
  std::function<void()> afterFlush_;
};

}  // namespace

std::unique_ptr<PreferenceStore> WithAfterFlush(std::unique_ptr<PreferenceStore> inner,
                                                std::function<void()> afterFlush) {
  return std::make_unique<HookedStore>(std::move(inner), std::move(afterFlush));
}

}  // namespace rb::app
