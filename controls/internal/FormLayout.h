#pragma once
// Where a form stands and what of it shows: its place on the desktop, its
// scroll bars and the scrolling that brings a control into view. Sizes are
// pixels, at whatever scale the implementation places in.

// Where a window of `length` starts when centred in [first, first +
// available): never before `first`.
int CentredStart(int first, int available, int length);

struct Extent {
    int width = 0;
    int height = 0;
};

struct ScrollBarsShown {
    bool horizontal = false;
    bool vertical = false;
    bool operator==(const ScrollBarsShown&) const = default;
};

// The bars a client area shows for controls that reach `needed`: `client` is
// the area without bars, `bars` the vertical bar's width and the horizontal
// bar's height. A bar shows when the controls do not fit without bars, or no
// longer fit beside the other bar.
ScrollBarsShown ScrollBarsFor(Extent needed, Extent client, Extent bars);

// Along one axis, the scroll offset nearest to `offset` that shows a control
// at [first, past) (content coordinates) in a view `view` long: far enough
// that its far edge shows, and then its near edge, should it be longer than
// the view.
int OffsetShowing(int offset, int first, int past, int view);
