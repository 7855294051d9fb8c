#pragma once

#include "projection/art_dictionary.h"
#include "projection/dictionary_view.h"
#include "projection/projection_record.h"

#include "kit/art.h"
#include "kit/dictionary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kyn {

// The art record of projection/art_dictionary.h kept in a host art's dictionary. Writer,
// reader and remover all work on the art's own dictionary (a compound path's included), so a
// record written on an object is the one found and removed there.

/// DictionaryView over a kit dictionary handle: every read and write goes to where the
/// dictionary lives.
class KitDictionaryView final : public DictionaryView {
public:
    explicit KitDictionaryView(hdi::core::ai::Dictionary dictionary)
        : dict(std::move(dictionary)) {}

    [[nodiscard]] std::optional<bool> getBool(std::string_view key) const override;
    [[nodiscard]] std::optional<std::int64_t> getInteger(std::string_view key) const override;
    [[nodiscard]] std::optional<double> getReal(std::string_view key) const override;
    [[nodiscard]] std::optional<std::string> getString(std::string_view key) const override;

    void setBool(std::string_view key, bool value) override;
    void setInteger(std::string_view key, std::int64_t value) override;
    void setReal(std::string_view key, double value) override;
    void setString(std::string_view key, std::string_view value) override;

    [[nodiscard]] bool contains(std::string_view key) const override;
    bool removeKey(std::string_view key) override;

private:
    hdi::core::ai::Dictionary dict;
};

/// Writes the record of the projection (with the extrusion distance and foreshorten flag, and
/// the path length that guards a path's or compound path's record) into the art's
/// "qvKynArtDict", then removes the art's "BBAccumRotation" tag. Nothing for empty or stale
/// art.
void writeArtDict(const hdi::core::Art& art, ProjectionRecord record, double extrusion,
                  bool foreshorten);
/// As writeArtDict, for a caller that has just read the art's type (Unknown for empty or stale
/// art): the art is not looked up again for it.
void writeArtDictOfType(const hdi::core::Art& art, hdi::core::ArtType type, ProjectionRecord record,
                        double extrusion, bool foreshorten);
/// As writeArtDictOfType, with the record's entries made by artRecordEntries from a record
/// without a path length: a run of art written with one record makes its entries once, and
/// each art adds only its own length.
void writeArtRecordEntries(const hdi::core::Art& art, hdi::core::ArtType type,
                           ArtRecordEntries entries);

/// Reads the art's record: true when it is complete and still matches the art. The outputs
/// get the current projection's tilt, turn and spin, extrusion 0 and foreshorten true where
/// the record gives nothing; a stale record (the path was edited) is removed. Invalid art
/// answers false with the outputs untouched.
bool readArtDict(const hdi::core::Art& art, double& tilt, double& turn, double& spin,
                 double& extrusion, bool& foreshorten);

/// Removes the record of a path or compound path; true when there was one. Other art keeps its
/// record and answers false.
bool removeArtDict(const hdi::core::Art& art);

} // namespace kyn
