#pragma once

#include <string>

namespace velmora {

class Description;
class ModelShelf;
class TemplateNode;

/// The file of a shared sound among the built-in resources, by its name.
std::string soundFile(const std::string& name);
/// The same, for a field of a template that may lie in a package.
std::string builtInSound(const std::string& name);

/// Gives a car behind the locomotive its rolling loops, on a new child "CompartmentSoundManager",
/// and links it from the car's `SoundData`.
void addCarSound(TemplateNode& car);
/// The same child on its own, as the built-in template for a second locomotive.
void fillCarSound(TemplateNode& manager);
/// The brake, points and diverging-route sources of a train, on its locomotive's
/// "trainsoundmanager", and the locomotive's `SoundData`.
void addTrainSound(TemplateNode& locomotive, TemplateNode& manager);
/// A locomotive's engine loop and horn, synthesised from the "sound" entry of its description
/// into its own package.
void addEngineSound(TemplateNode& sound_object, const Description& file, ModelShelf& shelf);

}  // namespace velmora
