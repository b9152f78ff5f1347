#pragma once

namespace Vantor {

enum class CarAudioType { Music, Sfx };
enum class MusicType { Menu, Game, Happy };

enum class AudioPlayMode {
    Normal,   ///< cuts the Normal sound before it
    OneShot,  ///< over whatever else is sounding
};

}  // namespace Vantor
