/*
 * Boils the state of the school and the map down to one 64-bit number, so two states can be
 * compared by a single value. Compute feeds counters, people, buildings, equipment and staff to a
 * Hasher in a fixed order; records feed themselves through their Fields functions. Order matters
 * throughout: the same students in another list order give another digest.
 */
#include "simulation/StateDigest.h"

#include "engine/core/GameObject.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"
#include "simulation/student/Student.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// A running 64-bit FNV-1a hash. Everything ends up in bytes(), which mixes in one byte at a time,
// so any change in what is fed, or in its order, changes the sequence being hashed.
class Hasher {
public:
    void bytes(const void* data, std::size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            m_hash ^= p[i];
            m_hash *= 1099511628211ull;
        }
    }
    void integer(std::int64_t v)
    {
        unsigned char b[8];
        // Written out lowest byte first by shifting, so the result does not depend on the
        // machine's byte order: 258 becomes 2, 1 and six zeros.
        for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * i));
        bytes(b, sizeof b);
    }
    // Hundredths, so the last bits of a float never decide; no number hashes as its own marker.
    void number(float v)
    {
        if (!std::isfinite(v)) {
            integer(INT64_MIN);
            return;
        }
        // 1.234 is hashed as 123 and 1.236 as 124.
        integer(std::llround(static_cast<double>(v) * 100.0));
    }
    void text(std::string_view s)
    {
        // The length goes first, so "ab" then "c" does not hash like "a" then "bc".
        integer(static_cast<std::int64_t>(s.size()));
        bytes(s.data(), s.size());
    }
    void tag(std::string_view name) { text(name); }

    // A record's fields in their declared order.
    template <class T>
    void operator()(std::string_view name, const T& value)
    {
        // Hashing the name as well tells apart equal values that sit in different fields.
        tag(name);
        value_(value);
    }

    std::uint64_t value() const { return m_hash; }

private:
    template <class T>
    void value_(const T& v)
    {
        // The order of the branches matters: a string also has size() and begin(), so it must be
        // caught before the container case. Containers recurse per item, and anything left over
        // must offer a static Fields.
        if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T>) {
            integer(static_cast<std::int64_t>(v));
        } else if constexpr (std::is_floating_point_v<T>) {
            number(static_cast<float>(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
            text(v);
        } else if constexpr (requires { v.size(); v.begin(); }) {
            integer(static_cast<std::int64_t>(v.size()));
            for (const auto& item : v) value_(item);
        } else {
            T::Fields(v, *this);
        }
    }

    std::uint64_t m_hash = 14695981039346656037ull;
};

void HashPeople(Hasher& h, std::string_view list, const std::vector<engine::Ref<Student>>& people)
{
    h.tag(list);
    std::int64_t alive = 0;
    // Only living students count, so a dead reference not yet pruned leaves the digest unchanged.
    for (const engine::Ref<Student>& ref : people) alive += ref ? 1 : 0;
    h.integer(alive);
    for (const engine::Ref<Student>& ref : people) {
        const Student* s = ref.get();
        if (!s) continue;
        StudentData::Fields(s->data, h);
        h.integer(static_cast<std::int64_t>(s->curState));
        const engine::Vector3 p = s->gameObject().transform().position();
        h.number(p.x);
        h.number(p.y);
        h.number(p.z);
    }
}

}  // namespace

// A missing manager or map simply adds nothing; with neither, the result is the hash's starting
// value. The tags keep the sections apart.
std::uint64_t StateDigest::Compute()
{
    Hasher h;
    if (GameManager* gm = GameManager::Instance.get()) {
        h.tag("school");
        h.number(gm->Money());
        h.number(gm->Diamond());
        for (int v : {gm->StarCount(), gm->MaxStudentCount(), gm->CurStudentCount(), gm->FakeStudentCount(),
                      gm->GraduateStudentCount(), gm->TotalStudentCount(), gm->ExamCD(), gm->MiniGameTimes,
                      gm->BigMiniGameTimes, gm->TestTimes, gm->TotalExp, gm->curExp, gm->BreakCarCount})
            h.integer(v);
        h.number(gm->EarnMonry);
        h.integer(gm->CanBreak ? 1 : 0);
        HashPeople(h, "students", gm->Students);
        HashPeople(h, "temporary", gm->TemporaryStudents);
        HashPeople(h, "npcs", gm->Npcs);
    }
    if (const GF::Map* map = GF::Map::Instance.get()) {
        h.tag("map");
        for (const engine::Ref<GF::Building>& ref : map->Buildings) {
            const GF::Building* b = ref.get();
            if (!b) continue;
            h.text(b->GUID);
            h.integer(b->Level);
            // Equipment follows its own building, so moving a piece to another building changes
            // the digest even if its level stays the same.
            for (const engine::Ref<GF::Equipment>& e : b->Equipments) {
                if (!e) continue;
                h.text(e->GUID);
                h.integer(e->Level);
            }
        }
        h.tag("staff");
        for (const engine::Ref<GF::Staff>& ref : map->Staffs)
            if (const GF::Staff* staff = ref.get()) GF::StaffData::Fields(staff->SD, h);
    }
    return h.value();
}

std::string StateDigest::Text(std::uint64_t digest)
{
    // Sixteen hex digits and the closing zero. Padding keeps the length fixed: 255 gives
    // 00000000000000ff.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(digest));
    return buffer;
}
