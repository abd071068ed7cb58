/*
 * Runs displayPlatformToAsk over a table of environment and command-line settings. "xcb" is
 * expected when qpaPlatform is empty, display is filled and the arguments hold no platform option
 * in either spelling, -platform or --platform; in the other rows the answer must be empty, so
 * nothing is asked for.
 */
#include "app/display_platform.h"

#include <gtest/gtest.h>

namespace {

// X11 (through XWayland on a Wayland session) unless the user chose a platform
// or there is no X display to reach.
TEST(DisplayPlatform, X11WheneverAnXDisplayIsThereAndNoneIsChosen)
{
    const struct {
        const char *what;
        QByteArray qpaPlatform, display;
        QStringList arguments;
        QByteArray asked;
    } cases[] = {
        {"no choice, an X display", "", ":0", {"hamming"}, "xcb"},
        {"no choice, an X display, other options", "", ":1", {"hamming", "--scale", "1.5", "-style", "Fusion"}, "xcb"},
        {"QT_QPA_PLATFORM=wayland", "wayland", ":0", {"hamming"}, ""},
        {"QT_QPA_PLATFORM=xcb", "xcb", ":0", {"hamming"}, ""},
        {"-platform wayland", "", ":0", {"hamming", "-platform", "wayland"}, ""},
        {"--platform offscreen after another option", "", ":0", {"hamming", "--scale", "2", "--platform", "offscreen"}, ""},
        {"no X display (Wayland alone, or a terminal)", "", "", {"hamming"}, ""},
        {"no X display, QT_QPA_PLATFORM set", "wayland", "", {"hamming"}, ""},
    };
    for (const auto &c : cases) {
        // Names the row in a failure, since all rows share one assertion.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(displayPlatformToAsk(c.qpaPlatform, c.display, c.arguments), c.asked);
    }
}

} // namespace
