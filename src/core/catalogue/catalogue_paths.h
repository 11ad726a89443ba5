#pragma once

#include <string>

#include "core/packages/package_types.h"

/// Where the content tool puts the catalogue, and the game finds it.
namespace velmora::catalogue_paths {

inline constexpr std::string_view kRootDescriptor = "Velm_info/gameInfoAssetBundle";
inline constexpr std::string_view kRoot = "Velm_info/gameinfo_velm";
inline constexpr std::string_view kPermits = "Assets/PermitManager";
/// The picture behind the main menu, of the built-in route.
inline constexpr std::string_view kMenuBackdrop = "pictures/menu_backdrop.png";
/// Between a content server's link and a package's `server_link`.
inline constexpr std::string_view kServerFolder = "AssetBundles/Velmora/Android/version_2.4/";

/// A route's package id is this plus the route's id.
inline constexpr int kFirstRoutePackage = 700;

/// The developer panel's list of package versions, beside the packages.
inline constexpr std::string_view kVersionList = "versions.xml";

inline std::string info(AssetBundleType kind) {
    return "Velm_info/" + std::string(nameOf(kind)) + "info";
}

}  // namespace velmora::catalogue_paths
