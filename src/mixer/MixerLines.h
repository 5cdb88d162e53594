#pragma once
// Where each of the control's lines lives on an ALSA mixer and what its properties are called: the
// one table of both.

#include <string>
#include <vector>

#include "BexoControl.h"

namespace bexo {

// The simple mixer element names that carry the line, the first present one wins.
const std::vector<std::string>& ElementNames(Line line);

// Property names: "VolumeMaster" ... "Bass", "Treble"; "MutedMaster" ...; "DeviceNameMaster" ...
std::string LevelProperty(Line line);
std::string MuteProperty(Line line);
std::string DeviceNameProperty(Line line);

// The orders in which a property bag is read and written.
const std::vector<Line>& BagLevelOrder();
const std::vector<Line>& BagMuteOrder();
const std::vector<Line>& BagDeviceNameOrder();

}  // namespace bexo
