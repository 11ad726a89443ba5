#pragma once

namespace velmora::test {

/// Makes this process heed files' modes, as a player's game does, even when the tests run as the
/// superuser, who may otherwise read and write what no one may. It lasts for the process.
void heedFileModes();

}  // namespace velmora::test
