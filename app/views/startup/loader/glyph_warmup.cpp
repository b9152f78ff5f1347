/*
 * Asks the font for each character from '!' to 'z' ahead of use, spread over several frames.
 */
#include "app/views/startup/loader/glyph_warmup.h"

#include "app/contracts/foundation/i_rx_service.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"

namespace Vantor {
namespace {

constexpr char32_t kGlyphsPerFrame = 8;

}  // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the services outlive `lifetime`.
Task<> WarmGlyphs(LifetimeRef lifetime, IApplicationServices& services) {
    Font& font = services.GetScene().Service<Font>();
    for (char32_t character = '!'; character <= 'z'; ++character) {
        // Waits at codes divisible by 8. The range is 33 to 122, so 33 to 39 go first, then eight
        // a frame from 40, and 120 to 122 last: 11 waits in all.
        if (character % kGlyphsPerFrame == 0) co_await services.Rx().WaitForFramesAsync(lifetime, 1);
        font.PictureOf(character);
    }
}

}  // namespace Vantor
