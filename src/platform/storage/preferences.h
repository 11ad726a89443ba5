#pragma once

#include <string>

/// Small values by key, kept in the user's data folder. A key that is absent, or holds another
/// kind of value, reads as the fallback.
namespace velmora::preferences {

bool has(const std::string& key);
void remove(const std::string& key);

int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = "");

void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);

/// Writes what has changed: at a stop, at quitting, and when writes are no longer held.
void flush();
/// What the frame loop calls after every frame: writes what has changed unless writes are held.
void flushAfterFrame();
/// While held (a drive runs), a change waits in memory for the next `flush` rather than being
/// forced to disk after the frame, which the player would see as a hitch. Releasing writes it.
void holdWrites(bool held);

}  // namespace velmora::preferences
