#include "XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace XDisplay
{
    namespace
    {
        // An X connection for the lifetime of the object.
        struct Connection
        {
            Connection() : display (XOpenDisplay (nullptr)) {}
            ~Connection()
            {
                if (display != nullptr)
                    XCloseDisplay (display);
            }

            Display* display;

            JUCE_DECLARE_NON_COPYABLE (Connection)
        };

        // Every atom JUCE's X code looks up without creating it.
        constexpr const char* windowManagerAtoms[] = {
            "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
            "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO",
            "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_ALLOWED_ACTIONS",
            "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_MINIMIZE",
            "_NET_WM_ACTION_RESIZE", "_NET_FRAME_EXTENTS", "_NET_WORKAREA", "_MOTIF_WM_HINTS", "_WIN_HINTS",
            "KWM_WIN_DECORATION", "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"
        };
    }

    bool isAvailable()
    {
        const Connection x;
        return x.display != nullptr;
    }

    void prepareServer()
    {
        // An X server resets, forgetting its atoms, when its last client leaves: this connection stays
        // open until the process ends.
        static const Connection x;

        if (x.display == nullptr)
            return;

        for (auto* name : windowManagerAtoms)
            XInternAtom (x.display, name, False);

        XSync (x.display, False);
    }

    void movePointerTo (juce::Point<int> screenPosition)
    {
        const Connection x;

        if (x.display == nullptr)
            return;

        XWarpPointer (x.display, None, DefaultRootWindow (x.display), 0, 0, 0, 0, screenPosition.x, screenPosition.y);
        XSync (x.display, False);
    }

    juce::Image capture (juce::Rectangle<int> screenArea)
    {
        const Connection x;

        if (x.display == nullptr || screenArea.isEmpty())
            return {};

        XSync (x.display, False);
        auto* ximage = XGetImage (x.display, DefaultRootWindow (x.display), screenArea.getX(), screenArea.getY(),
                                  (unsigned int) screenArea.getWidth(), (unsigned int) screenArea.getHeight(),
                                  AllPlanes, ZPixmap);

        if (ximage == nullptr)
            return {};

        juce::Image image (juce::Image::RGB, screenArea.getWidth(), screenArea.getHeight(), false);

        {
            const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

            for (int row = 0; row < screenArea.getHeight(); ++row)
            {
                for (int column = 0; column < screenArea.getWidth(); ++column)
                {
                    const auto p = XGetPixel (ximage, column, row);
                    const auto channel = [p] (unsigned long mask)
                    {
                        // Scale any channel width to 8 bits.
                        int shift = 0;
                        while (mask != 0 && (mask & 1) == 0) { mask >>= 1; ++shift; }
                        const auto value = (p >> shift) & mask;
                        return (juce::uint8) (mask == 0 ? 0 : (value * 255 + mask / 2) / mask);
                    };

                    pixels.setPixelColour (column, row, juce::Colour (channel (ximage->red_mask), channel (ximage->green_mask),
                                                               channel (ximage->blue_mask)));
                }
            }
        }

        XDestroyImage (ximage);
        return image;
    }
}
