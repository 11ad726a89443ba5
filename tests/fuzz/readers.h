#pragma once

#include <string_view>

/// What each fuzz target does with one input. The regular tests run the inputs that once failed
/// through the same functions, so each stays mended.
namespace velmora::fuzz {

/// Reads the bytes as each kind of save file, as the game loads one, and writes and reads back
/// what it made of them.
void readSave(std::string_view bytes);

/// Opens the bytes as a content package, loads each of its templates and decodes its models.
void readPackage(std::string_view bytes);

/// Loads the bytes as a template of a library that holds nothing else.
void readTemplate(std::string_view bytes);

/// Decodes the bytes as a binary glTF model, each of its meshes whole.
void readModel(std::string_view bytes);

/// Loads the bytes as the preferences, changes one and writes them back.
void readPreferences(std::string_view bytes);
/// Loads the bytes as the local games service's file, and asks and changes what it holds.
void readGamesService(std::string_view bytes);
/// Reads the bytes as the coming-soon feed, for a few games' records.
void readFeed(std::string_view bytes);
/// Reads the bytes as the list of package versions.
void readVersionList(std::string_view bytes);
/// Loads the bytes as a language file, and fills each text's placeholders.
void readLanguage(std::string_view bytes);
/// Reads the bytes as the settings file.
void readSettings(std::string_view bytes);

}  // namespace velmora::fuzz
