#pragma once
// What screen readers learn of the layer's controls beyond Qt's defaults: a
// form is announced as a window (Qt would call a plain top-level widget a
// filler), named by its caption and described by its hint, which a label of
// the form that shows the hint then does not repeat.

// Installs the layer's accessibility factory; only the first call does.
void InstallControlsAccessibility();
