/*
 * Makes the local provider at the first call and hands out its owning pointer by reference, so
 * assigning through it replaces the provider.
 */
#include "platform/services/analytics.h"

#include "platform/services/local_analytics.h"

namespace velmora {

std::unique_ptr<Analytics>& analytics() {
    static std::unique_ptr<Analytics> provider = std::make_unique<LocalAnalytics>();
    return provider;
}

}  // namespace velmora
