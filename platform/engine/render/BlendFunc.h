#pragma once

namespace eng {

// Blend factors numbered as the graphics library numbers them, so data files can carry them.
struct BlendFactor {
    static constexpr unsigned ZERO = 0;
    static constexpr unsigned ONE = 1;
    static constexpr unsigned SRC_COLOR = 0x0300;
    static constexpr unsigned ONE_MINUS_SRC_COLOR = 0x0301;
    static constexpr unsigned SRC_ALPHA = 0x0302;
    static constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;
    static constexpr unsigned DST_ALPHA = 0x0304;
    static constexpr unsigned ONE_MINUS_DST_ALPHA = 0x0305;
    static constexpr unsigned DST_COLOR = 0x0306;
    static constexpr unsigned ONE_MINUS_DST_COLOR = 0x0307;
};

// A (source, destination) factor pair.
struct BlendFunc {
    unsigned src = BlendFactor::ONE;
    unsigned dst = BlendFactor::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // The usual pair for drawing a texture whose colours are, or are not, premultiplied.
    static constexpr BlendFunc forAlpha(bool premultiplied);

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::ONE, BlendFactor::ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA,
                                                              BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};

inline constexpr BlendFunc BlendFunc::forAlpha(bool premultiplied) {
    return premultiplied ? ALPHA_PREMULTIPLIED : ALPHA_NON_PREMULTIPLIED;
}

}  // namespace eng
