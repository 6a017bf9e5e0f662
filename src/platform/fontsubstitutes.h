#pragma once

// The windows name Windows fonts, "Tahoma" and "Arial". A Linux desktop has look-alikes under
// other names, and fontconfig answers a name it does not know with whatever it ranks first, a
// monospace font among them. This names the sans fonts to use in their place, for the whole
// process; a font installed under the very name still comes first.
void InstallFontSubstitutes();
