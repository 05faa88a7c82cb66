/*
 * Sets up the data folder for a monkey's game according to its kind. The constructor enriches it,
 * takes the write permission away if the kind asks for that, and does the first round of damage
 * through prepareForStart, which later restarts call again. The destructor gives the permission
 * back.
 */
#include "drive/monkey/MonkeyFolder.h"

#include <array>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "drive/monkey/Damage.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

namespace fs = std::filesystem;

void enrich(const fs::path& folder, Whims& whims) {
    const DataFolder dataFolder(folder);
    const Preferences preferences;
    for (const char* flag : {"FirstMatch", "TrainingCompleted", "ViewedTutorial", "TutorialGuide"}) {
        Preferences::setInt(flag, 1);
    }
    Preferences::setInt("COINS_KEY", 100'000);
    Preferences::setInt("ADS_KEY", whims.integer(0, 2));
    Preferences::setInt("TotalCompletedChallenges", whims.integer(0, 10));
}

// Root writes anywhere, unless it lays that right aside. Other users never had it.
void obeyPermissions(bool obey) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    if (syscall(SYS_capget, &header, rights.data()) != 0) return;
    // Without the permitted right this is 0, and both branches below leave the effective rights as
    // they are.
    const std::uint32_t right = rights[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    rights[0].effective = obey ? rights[0].effective & ~right : rights[0].effective | right;
    syscall(SYS_capset, &header, rights.data());
}

void setReadOnly(const fs::path& folder, bool readOnly) {
    const auto change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
    for (const auto& file : fs::directory_iterator(folder))
        fs::permissions(file, fs::perms::owner_write, change);
    fs::permissions(folder, fs::perms::owner_write, change);
    // The permission bits do not bind root until it has dropped its override.
    obeyPermissions(readOnly);

    std::error_code failure;
    // Proves that writing fails: here a folder that can be created is the error.
    if (readOnly && fs::create_directory(folder / "probe", failure)) fatal("the folder can still be written");
}

} // namespace

// The inverted seed gives this class other draws than the monkey, which uses the seed itself.
MonkeyFolder::MonkeyFolder(Kind kind, std::uint64_t seed) : kind(kind), whims(~seed) {
    const bool staysEmpty = kind == Kind::Empty || (kind == Kind::ReadOnly && whims.chance(0.25F));
    if (!staysEmpty) enrich(path(), whims);
    // Only after enrich, which has to write.
    if (kind == Kind::ReadOnly) setReadOnly(path(), true);
    prepareForStart();
}

MonkeyFolder::~MonkeyFolder() {
    // This body runs before the members are destroyed, so the files are writable again when
    // TempFolder removes them.
    if (kind == Kind::ReadOnly) setReadOnly(path(), false);
}

void MonkeyFolder::prepareForStart() {
    if (kind != Kind::Damaged) return;
    // Otherwise the damage of earlier rounds stays and piles up.
    if (whims.chance(0.7F)) enrich(path(), whims);
    damagePreferences(path(), whims);
    damageFiles(path(), whims);
}

} // namespace drovana
