/*
 * Plans the window's layout in two stages, a whole multiple of the design density and then
 * load-time scaling for the density left over, so that the two factors together bring the layout
 * to the screen's density.
 */
#include "form_geometry.h"

#include "fonts.h"
#include "window_description.h"

int RemainingPixelsPerInch(int pixelsPerInch) {
    return BoundedPixelsPerInch(ScaleValue(BoundedPixelsPerInch(pixelsPerInch), {1, WholeDensityRatio(pixelsPerInch)}));
}

FormScale GdiLoadTimeScale(int pixelsPerInch) { return LoadTimeScale(pixelsPerInch, &ZeroHeight); }

FormGeometry PlanFormGeometry(int pixelsPerInch) {
    FormGeometry geometry;
    const int k = geometry.ratio = WholeDensityRatio(pixelsPerInch);
    geometry.scale = GdiLoadTimeScale(RemainingPixelsPerInch(pixelsPerInch));
    geometry.frame = ScaledFrame(pixelsPerInch);
    const int editFont = ScaleValue(kDefaultFontHeight, geometry.scale);
    geometry.editHeight = EditHeight(ZeroHeight(editFont), ZeroHeight(kDefaultFontHeight)) * k;
    for (const ControlDescription& control : ControlDescriptions()) {
        // Scaled and rounded at the remaining density first, then multiplied by k, so that each
        // edge and size is a multiple of k: at 240 pixels per inch k is 2 and the scale is the one
        // for 120.
        const Rect scaled = ScaleRect({control.left, control.top, control.width, control.height}, geometry.scale);
        geometry.controls.push_back({&control,
                                     {scaled.left * k, scaled.top * k, scaled.width * k, scaled.height * k},
                                     ScaleValue(control.font.height, geometry.scale) * k});
    }
    return geometry;
}
