#pragma once

#include "shared/enum_names.h"

namespace Vantor {

/// The sprites that code names directly. content/config/SpriteReference.json gives each its path.
CARPOOL_ENUM(UiType, None, Cadi_rzu, Delo_rzu, Garbi_rzu, Joker_rzu, Merc_rzu, Sporty_rzu, Suv_rzu, LifeIcon, FakeAva1,
             FakeAva2, FakeAva3, FakeAva4, FakeAva5, FakeAva6, FakeAva7, FakeAva8, FakeAva9, FakeAva10, FakeAva11,
             FakeAva12, FakeAva13, FakeAva14, FakeAva15, Violet, Orange, Green, Red, Yellow, Blue, Joker, SoundOn,
             SoundOff, DefaultAvatar, IconCoin, IconLife, IconClown, IconRewind, IconPolice, IconJoker, MusicOn,
             MusicOff, SkullOff, SkullOn, StartOff, StarOn, IconJackpot, IconSmallJackpot, Clown_rzu, Police_rzu,
             IconMediumJackpot, IconBlueGift, IconGreenGift, IconYellowGift, IconPaperGift, Police_Ribbon,
             MegaPolice_Ribbon, Clown_Ribbon, Joker_Ribbon, IconMegaPolice, IconFuel, BackBtn, TestBackBtn,
             BoostIconClown, BoostIconPolice, BoostIconJoker, IconLivesNolimit, icon_BoosterSprayer, Sprayer_Ribbon,
             WsMoves, SilverGarageBoost, GoldenGarageBoost, MapLevelIcon, HeartCracked);

}  // namespace Vantor
