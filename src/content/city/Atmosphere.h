#pragma once

#include <span>

#include "engine/core/EnumNames.h"
#include "engine/render/RenderSettings.h"

namespace tarnhill::City {

enum class TimeOfDay { Day, Dusk, Night };
enum class Weather { Clear, Rain, Fog, Snow };

inline std::span<const EnumName<TimeOfDay>> NamesOf(TimeOfDay) {
    static constexpr EnumName<TimeOfDay> names[] = {
        {TimeOfDay::Day, "day"}, {TimeOfDay::Dusk, "dusk"}, {TimeOfDay::Night, "night"}};
    return names;
}

inline std::span<const EnumName<Weather>> NamesOf(Weather) {
    static constexpr EnumName<Weather> names[] = {
        {Weather::Clear, "clear"}, {Weather::Rain, "rain"}, {Weather::Fog, "fog"}, {Weather::Snow, "snow"}};
    return names;
}

/// Sky, sun and haze, lit windows and street lamps, and wet or snowy ground. Falling rain and snow aren't part of it.
Lighting AtmosphereOf(TimeOfDay time, Weather weather);
/// Puts that lighting in force for as long as `object`, which belongs to a level, is active. The city's own is a
/// clear day.
void SetAtmosphere(SceneObject& object, TimeOfDay time, Weather weather = Weather::Clear);

}  // namespace tarnhill::City
