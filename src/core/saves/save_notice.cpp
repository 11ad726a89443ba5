#include "core/saves/save_notice.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>

#include "core/localization/localization_manager.h"

namespace velmora {
namespace {

/// Up to three codes; a failure never has the code 0 that pads them.
struct Cause {
    std::array<int, 3> codes;
    std::string_view key;
};

/// The system's reasons, in the player's words; any other is a fault of the disk.
constexpr std::array<Cause, 3> kSaveCauses{{
    {{EROFS, EACCES, EPERM}, "ZRL_SaveReadOnly"},
    {{ENOSPC, EDQUOT, EFBIG}, "ZRL_SaveDiskFull"},
    {{ENOTDIR, EISDIR, EEXIST}, "ZRL_SaveInTheWay"},
}};
constexpr std::array<Cause, 1> kReadCauses{{
    {{EACCES, EPERM}, "ZRL_ReadDenied"},
}};
constexpr std::string_view kOtherCause = "ZRL_SaveDiskFault";

std::string_view causeOf(std::span<const Cause> causes, std::error_code code) {
    const auto found = std::ranges::find_if(
        causes, [&](const Cause& cause) { return std::ranges::count(cause.codes, code.value()); });
    return found != causes.end() ? found->key : kOtherCause;
}

}  // namespace

std::string saveNotice(const save_problems::Problem& problem) {
    if (problem.kind == save_problems::Kind::cannotSave) {
        return localisedFormat("ZRL_CannotSave", localised(causeOf(kSaveCauses, problem.code)));
    }
    return localisedFormat("ZRL_CannotRead", localised(causeOf(kReadCauses, problem.code)));
}

}  // namespace velmora
