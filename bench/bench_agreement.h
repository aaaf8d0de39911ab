#pragma once
// Start-up checks that both sides of each benchmark pair handle the same
// numbers, so a ratio compares equal work. Each prints what disagrees.

// The decimal separator of our side: the C locale's, as strtold and snprintf use.
inline constexpr char kBenchSeparator = '.';

// ParseNumber and strtold read every benchmark text to values within 1e-18.
bool ParseTextsAgree();
// FormatNumber and snprintf("%.15Lg") write every benchmark value in the same
// notation, to texts that read back within 1e-14 of each other.
bool FormattedValuesAgree();
// Button2Click and its C-library counterpart write the same hints.
bool Button2ClickBaselineAgrees();
