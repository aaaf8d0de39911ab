#include "form_geometry.h"

#include "fonts.h"

LayoutScale LoadTimeScale(int pixelsPerInch) {
    const int reference = ZeroHeight(kDefaultFontHeight);
    if (pixelsPerInch == kDesignPixelsPerInch) return {reference, reference};
    const int fontHeight = ScaleValue(kDefaultFontHeight, {pixelsPerInch, kDesignPixelsPerInch});
    return {ZeroHeight(fontHeight), reference};
}

FormGeometry PlanFormGeometry(int pixelsPerInch) {
    FormGeometry geometry;
    geometry.ratio = WholeDensityRatio(pixelsPerInch);
    geometry.scale = LoadTimeScale(RemainingPixelsPerInch(pixelsPerInch));
    const int k = geometry.ratio;
    geometry.frame = {kWindowLeft * k, kWindowTop * k, kWindowWidth * k, kWindowHeight * k};
    for (const ControlDescription& control : WindowControls()) {
        const LayoutRect scaled =
            ScaleRect({control.left, control.top, control.width, control.height}, geometry.scale);
        geometry.controls.push_back({&control,
                                     {scaled.left * k, scaled.top * k, scaled.width * k, scaled.height * k},
                                     ScaleValue(control.fontHeight, geometry.scale) * k});
    }
    return geometry;
}
