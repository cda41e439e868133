// A preference store that runs a callback after each flush that reached the store: the browser
// copies the store's file to its persistent storage then.
#pragma once

#include <functional>
#include <memory>

#include "platform/PreferenceStore.h"

namespace rb::app {

std::unique_ptr<PreferenceStore> WithAfterFlush(std::unique_ptr<PreferenceStore> inner,
                                                std::function<void()> afterFlush);

}  // namespace rb::app
