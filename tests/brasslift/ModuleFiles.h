#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>

namespace brasslift::testing
{

// The module names as the game expects to find them, written out here so a slip in the
// plug-in's list shows up as a module that is not found.
inline const std::array<std::string, 28> MODULE_NAMES = {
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

// Binary content of its own per module, with zero bytes and line ends; the first is empty.
std::string moduleContent(std::size_t index);

void writeFile(const std::filesystem::path& file, const std::string& content);
std::string readFile(const std::filesystem::path& file);
// The names of the entries in a folder.
std::set<std::string> folderEntries(const std::filesystem::path& folder);

// Tells whether a file was rewritten or replaced: a replaced file gets a new inode, a
// rewritten one a new modification time.
struct FileStamp
{
    unsigned long long inode = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
// Sets the file's modification time well into the past first, so a rewrite cannot keep it.
FileStamp ageAndStamp(const std::filesystem::path& file);
FileStamp stamp(const std::filesystem::path& file);

// Makes a folder the working directory for its lifetime.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const std::filesystem::path& folder);
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    ~WorkingDirectory();

private:
    std::filesystem::path mPrevious;
};

} // namespace brasslift::testing
