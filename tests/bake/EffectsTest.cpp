#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "bake/sound/Effects.h"
#include "platform/SourceError.h"

namespace bake::sound {
namespace {

TEST(Sound, EveryOptionOfARecipeIsHeldToItsRange) {
    struct Case {
        std::string source;
        int line;
        std::string words;
    };
    const Case cases[] = {
        {"effect A reverb=150\ntone hz=100 for=50", 1, "'reverb' must lie"},
        {"effect A level=-90\ntone hz=100 for=50", 1, "'level' must lie"},
        {"effect A\ntone hz=100 for=50 fall=-2", 2, "'fall' must lie"},
        {"effect A\ntone hz=100 for=50 at=-10", 2, "'at' must lie"},
        {"effect A\ntone hz=100 for=90000", 2, "'for' must lie"},
        {"effect A\ntone hz=100,0 for=50", 2, "'hz' must lie"},
        {"effect A\ntone hz=100 for=50 partials=1,-2", 2, "'partials' must lie"},
        {"effect A\nnoise hz=100 for=50 q=0", 2, "'q' must lie"},
        {"effect A\ncrackle hz=100 for=50 rate=1e9", 2, "'rate' must lie"},
        {"effect A\nbuzz hz=100 for=50 throb=-4", 2, "'throb' must lie"},
        {"effect A\nnotes harp c4 for=50 velocity=300", 2, "'velocity' must lie"},
        {"effect A\nnotes harp c4 d4 for=50 every=-20", 2, "'every' must lie"},
        {"effect A\nnoise hz=900 for=50 gain=80", 2, "'gain' must lie"},
    };
    for (const Case& mistake : cases) {
        SCOPED_TRACE(mistake.source);
        std::istringstream text(mistake.source);
        try {
            renderEffects(readLines(text), MISTIDE_SOUND_FONT);
            ADD_FAILURE() << "accepted";
        } catch (const platform::SourceError& error) {
            EXPECT_EQ(error.line, mistake.line);
            EXPECT_NE(std::string(error.what()).find(mistake.words), std::string::npos)
                << error.what();
        }
    }
}

TEST(Sound, APartialPastHearingIsLeftOutAndNotFoldedBackDown) {
    // The second partial lies at 43.5 kHz, which would sound at 600 Hz.
    std::istringstream text("effect A\n  tone for=200 hz=15000 partials=1,2.9 fall=0");
    const Samples sound = renderEffects(readLines(text), MISTIDE_SOUND_FONT).front().audio[0];
    Filter low(3000, 0.7);
    double all = 0, below = 0;
    for (float sample : sound) {
        const double kept = low.run(sample).low;
        all += sample * sample;
        below += kept * kept;
    }
    EXPECT_LT(below / all, 1e-3);
}

}  // namespace
}  // namespace bake::sound
