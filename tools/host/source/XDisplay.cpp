/*
 * Gives the host a private X connection, opened lazily through one function-local static that
 * every entry point goes through and closed when the process exits. Each function does nothing, or
 * returns an empty image, when no display could be opened. prepareServer creates the
 * window-manager atoms on the server, movePointerTo warps the pointer, and capture reads an area
 * of the root window and converts each pixel from the server's channel masks to 8-bit RGB.
 */
#include "XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace XDisplay
{
    namespace
    {
        // The host's own X connection, opened on first use and kept until the process ends: an X server
        // resets when its last client leaves, forgetting the atoms made for JUCE.
        Display* connection()
        {
            // Wraps the Display so that its destructor closes the connection at static
            // destruction; a failed open leaves display null, and that null is what the public
            // functions test.
            struct Connection
            {
                Connection() : display (XOpenDisplay (nullptr)) {}
                ~Connection()
                {
                    if (display != nullptr)
                        XCloseDisplay (display);
                }

                Display* display;
            };

            // A function-local static is initialised once, on the first call, so the connection
            // opens only when first needed and then lives until exit.
            static const Connection x;
            return x.display;
        }

        // Every atom JUCE's X code looks up without creating it.
        constexpr const char* windowManagerAtoms[] = { "WM_PROTOCOLS",
                                                       "WM_TAKE_FOCUS",
                                                       "WM_DELETE_WINDOW",
                                                       "WM_CHANGE_STATE",
                                                       "WM_STATE",
                                                       "_NET_WM_PING",
                                                       "_NET_WM_WINDOW_TYPE",
                                                       "_NET_WM_WINDOW_TYPE_NORMAL",
                                                       "_NET_WM_WINDOW_TYPE_COMBO",
                                                       "_NET_WM_STATE",
                                                       "_NET_WM_STATE_HIDDEN",
                                                       "_NET_WM_STATE_FULLSCREEN",
                                                       "_NET_WM_ALLOWED_ACTIONS",
                                                       "_NET_WM_ACTION_CLOSE",
                                                       "_NET_WM_ACTION_FULLSCREEN",
                                                       "_NET_WM_ACTION_MINIMIZE",
                                                       "_NET_WM_ACTION_RESIZE",
                                                       "_NET_FRAME_EXTENTS",
                                                       "_NET_WORKAREA",
                                                       "_MOTIF_WM_HINTS",
                                                       "_WIN_HINTS",
                                                       "KWM_WIN_DECORATION",
                                                       "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE" };
    }

    bool isAvailable() { return connection() != nullptr; }

    void prepareServer()
    {
        auto* display = connection();

        if (display == nullptr)
            return;

        // With only_if_exists set to False, XInternAtom creates any atom that the server does not
        // have yet.
        for (auto* name : windowManagerAtoms)
            XInternAtom (display, name, False);

        // Waits until the server has processed every XInternAtom request, so the atoms already
        // exist before another client looks them up.
        XSync (display, False);
    }

    void movePointerTo (juce::Point<int> screenPosition)
    {
        auto* display = connection();

        if (display == nullptr)
            return;

        // With src_w None and the root window as dest_w, the offsets are absolute screen
        // coordinates.
        XWarpPointer (display, None, DefaultRootWindow (display), 0, 0, 0, 0, screenPosition.x, screenPosition.y);
        XSync (display, False);
    }

    juce::Image capture (juce::Rectangle<int> screenArea)
    {
        auto* display = connection();

        if (display == nullptr || screenArea.isEmpty())
            return {};

        // Makes the server finish this connection's earlier requests, such as a pointer warp,
        // before the pixels are read.
        XSync (display, False);
        auto* ximage = XGetImage (display, DefaultRootWindow (display), screenArea.getX(), screenArea.getY(),
                                  (unsigned int) screenArea.getWidth(), (unsigned int) screenArea.getHeight(),
                                  AllPlanes, ZPixmap);

        if (ximage == nullptr)
            return {};

        // Not cleared (false), because the loops below write every pixel.
        juce::Image image (juce::Image::RGB, screenArea.getWidth(), screenArea.getHeight(), false);

        {
            // Scoped so that the bitmap access ends before the image is returned.
            const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

            for (int row = 0; row < screenArea.getHeight(); ++row)
            {
                for (int column = 0; column < screenArea.getWidth(); ++column)
                {
                    const auto p = XGetPixel (ximage, column, row);
                    // Shifts the mask down to its lowest set bit, then rescales the channel with
                    // rounding. For a 5-bit red mask 0xF800, the shift is 11 and the mask becomes
                    // 31, so a value of 16 gives (16*255+15)/31 = 132. For an 8-bit mask, each
                    // value maps to itself.
                    const auto channel = [p] (unsigned long mask)
                    {
                        // Scale any channel width to 8 bits.
                        int shift = 0;
                        // The mask != 0 test stops the loop from running forever on an empty mask,
                        // which then yields 0.
                        while (mask != 0 && (mask & 1) == 0)
                        {
                            mask >>= 1;
                            ++shift;
                        }
                        const auto value = (p >> shift) & mask;
                        return (juce::uint8) (mask == 0 ? 0 : (value * 255 + mask / 2) / mask);
                    };

                    pixels.setPixelColour (column, row,
                                           juce::Colour (channel (ximage->red_mask), channel (ximage->green_mask),
                                                         channel (ximage->blue_mask)));
                }
            }
        }

        // Reached only when XGetImage succeeded; the XImage is freed once its pixels have been
        // copied.
        XDestroyImage (ximage);
        return image;
    }
}
