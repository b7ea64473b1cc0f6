#pragma once

struct _XDisplay;

// The test process's own connection to the X server that the GUI tests' windows live on.
_XDisplay* guiTestDisplay();
