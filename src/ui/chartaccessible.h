#pragma once

// Lets assistive technology read the digit chart: the chart becomes an accessible element named
// after the date it shows, whose description reads out what the picture shows. Install before
// the chart is made, so that Qt never hands out its own, wordless description of it first.
void InstallChartAccessibility();
