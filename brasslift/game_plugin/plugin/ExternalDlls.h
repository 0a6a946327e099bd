#pragma once

#include <array>

namespace testplugin
{

// The image library's runtime modules, in the order they are put in place. The blanks
// around the hyphens are part of the file names.
inline constexpr std::array<const char*, 28> EXTERNAL_DLLS = {
    "CORE_RL_bzlib_.dll",    "CORE_RL_cairo_.dll",        "CORE_RL_exr_.dll",
    "CORE_RL_flif_.dll",     "CORE_RL_freetype_.dll",     "CORE_RL_fribidi_.dll",
    "CORE_RL_glib_.dll",     "CORE_RL_harfbuzz_.dll",     "CORE_RL_heif_.dll",
    "CORE_RL_jasper_.dll",   "CORE_RL_jpeg - turbo_.dll", "CORE_RL_jpeg - xl_.dll",
    "CORE_RL_lcms_.dll",     "CORE_RL_lqr_.dll",          "CORE_RL_lzma_.dll",
    "CORE_RL_Magick++_.dll", "CORE_RL_MagickCore_.dll",   "CORE_RL_MagickWand_.dll",
    "CORE_RL_openjpeg_.dll", "CORE_RL_pango_.dll",        "CORE_RL_png_.dll",
    "CORE_RL_raw_.dll",      "CORE_RL_rsvg_.dll",         "CORE_RL_tiff_.dll",
    "CORE_RL_webp_.dll",     "CORE_RL_xml_.dll",          "CORE_RL_zip_.dll",
    "CORE_RL_zlib_.dll",
};

} // namespace testplugin
