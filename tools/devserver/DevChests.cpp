/*
 * Keeps chests in places and in an unlock queue, and answers the requests that move, open or pay
 * for them. The queue holds chest types and a single end time; what a chest still has to wait is
 * worked out from that end on demand, so no timer runs. Load has to supply unlock times and prices
 * first, and Of creates a player's state from the sample. Handle then changes that state with the
 * caller's clock and payment function, and Message reports it.
 */
#include "devserver/DevChests.h"

#include "devserver/DevCsv.h"
#include "devserver/DevRecords.h"

#include <algorithm>
#include <sstream>

namespace devserver {

namespace {

bool Column(const std::vector<std::string>& header, const char* name, int& column, std::string& error)
{
    column = csv::Column(header, name);
    if (column < 0)
        error = std::string("no column ") + name;
    return column >= 0;
}

} // namespace

// Reads both tables into locals and stores them together at the end, so a failure in either one
// keeps the earlier times and prices.
bool DevChests::Load(const std::string& chestCsv, const std::string& useNumCsv, std::string& error)
{
    std::istringstream chests(chestCsv);
    std::vector<std::string> header;
    int id = -1, time = -1;
    if (!csv::ReadHeader(chests, "chest", header, error) || !Column(header, "id", id, error) ||
        !Column(header, "Time", time, error))
        return false;
    std::map<std::uint8_t, std::int32_t> times;
    std::string line;
    while (std::getline(chests, line)) {
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> fields = csv::Fields(line);
        std::int32_t type = 0, seconds = 0;
        if (!csv::Number(csv::Field(fields, id), type) || !csv::Number(csv::Field(fields, time), seconds) ||
            type < 1 || type > 255 || seconds < 0) {
            error = "the chest table has a row that is no chest: " + line;
            return false;
        }
        // When a type appears twice, the later row's time counts.
        times[static_cast<std::uint8_t>(type)] = seconds;
    }
    std::istringstream uses(useNumCsv);
    int num = -1, minutes = -1, gold = -1, slot = -1;
    if (!csv::ReadHeader(uses, "use-number", header, error) || !Column(header, "num", num, error) ||
        !Column(header, "v45", minutes, error) || !Column(header, "v46", gold, error) ||
        !Column(header, "v48", slot, error))
        return false;
    bool found = false;
    std::int32_t values[3] = {};
    while (std::getline(uses, line)) {
        const std::vector<std::string> fields = csv::Fields(line);
        std::int32_t count = -1;
        // Rows without a readable number are passed over here, unlike in the chest table; the
        // search ends at the first row numbered 0, whether or not its prices can be read.
        if (!csv::Number(csv::Field(fields, num), count) || count != 0)
            continue;
        found = csv::Number(csv::Field(fields, minutes), values[0]) && csv::Number(csv::Field(fields, gold), values[1]) &&
                csv::Number(csv::Field(fields, slot), values[2]);
        break;
    }
    if (!found) {
        error = "the use-number table has no row 0 with the chest prices";
        return false;
    }
    unlockTimes_ = std::move(times);
    blockMinutes_ = values[0];
    blockGold_ = values[1];
    slotPrice_ = values[2];
    return true;
}

// The sample and the clock matter on the first call for a player only; later calls return the
// stored state.
DevChests::State& DevChests::Of(std::uint32_t player, const nlohmann::json& sample, std::int64_t now)
{
    const auto known = states_.find(player);
    if (known != states_.end())
        return known->second;
    State state;
    const auto section = sample.find("chests");
    if (section != sample.end() && section->is_object()) {
        if (auto slots = section->find("slots"); slots != section->end() && slots->is_array())
            for (std::size_t i = 0; i < Places && i < slots->size(); ++i)
                if ((*slots)[i].is_number_unsigned())
                    state.places[i] = static_cast<std::uint8_t>((*slots)[i].get<std::uint32_t>() & 0xFF);
        if (auto queue = section->find("queue"); queue != section->end() && queue->is_array())
            for (const auto& type : *queue)
                if (type.is_number_unsigned())
                    state.queue.push_back(static_cast<std::uint8_t>(type.get<std::uint32_t>() & 0xFF));
        // The sample gives seconds left, which become a fixed end time on the caller's clock.
        state.queueEnd = now + section->value("queueSeconds", std::int64_t{0});
        state.slots = static_cast<std::uint8_t>(section->value("queueSize", 0) & 0xFF);
    }
    return states_.emplace(player, std::move(state)).first->second;
}

// A type missing from the table takes 0 seconds, so it is ready as soon as it is queued.
std::int32_t DevChests::UnlockTime(std::uint8_t type) const
{
    const auto found = unlockTimes_.find(type);
    return found == unlockTimes_.end() ? 0 : found->second;
}

// Shares out the time left from the back of the queue, since the chests behind have not started
// yet. With unlock times 100 and 300 and 350 seconds left, the rear chest takes its full 300 and
// the front one the remaining 50. With 200 left the rear takes all of it and the front one is
// ready at 0. The result is the chest's own time, without the wait for those ahead.
std::int32_t DevChests::TimeOf(const State& state, std::size_t position, std::int64_t now) const
{
    std::int64_t left = std::max<std::int64_t>(0, state.queueEnd - now);
    std::int32_t time = 0;
    for (std::size_t i = state.queue.size(); i-- > 0;) {
        const std::int64_t taken = std::min<std::int64_t>(left, UnlockTime(state.queue[i]));
        left -= taken;
        if (i == position)
            time = static_cast<std::int32_t>(taken);
    }
    return time;
}

std::int32_t DevChests::PriceOf(const State& state, std::size_t position, std::int64_t now) const
{
    const std::int32_t time = TimeOf(state, position, now);
    // A ready chest costs nothing, and the test on the block length also keeps the division below
    // from a zero divisor.
    if (time <= 0 || blockMinutes_ <= 0)
        return 0;
    const std::int32_t block = blockMinutes_ * 60;
    // Rounds up to whole blocks: with blocks of 10 minutes, 601 seconds cost two blocks and 600
    // seconds one.
    return (time + block - 1) / block * blockGold_;
}

DevChests::Outcome DevChests::Handle(State& state, std::span<const std::uint8_t> body, std::int64_t now,
                                     const std::function<bool(std::int32_t)>& pay) const
{
    Outcome out;
    if (body.empty()) {
        out.note = "a chest request without its sub-command";
        return out;
    }
    const std::uint8_t sub = body[0];
    // Opening a chest takes it out of the queue; the chests behind keep their times.
    auto remove = [&state, now, this](std::size_t position) {
        // The time has to be taken before the erase, while the position still names this chest.
        // Taking it off the end keeps the others right: with 50 and 300 seconds left, removing the
        // front chest moves the end from 350 to 300.
        const std::int32_t time = TimeOf(state, position, now);
        state.queue.erase(state.queue.begin() + static_cast<std::ptrdiff_t>(position));
        state.queueEnd -= time;
    };
    switch (sub) {
    case 1: {
        // A body without the place byte gets the first invalid place, so the check below refuses
        // it.
        const std::size_t place = body.size() > 1 ? body[1] : Places;
        if (place >= Places || state.places[place] == 0) {
            out.note = "no chest at place " + std::to_string(place);
            return out;
        }
        if (state.queue.size() >= state.slots) {
            out.code = QueueFull;
            out.note = "the unlock queue is full";
            return out;
        }
        // An idle queue may have ended in the past, so the new chest starts from now: with end
        // 900, now 1000 and 60 seconds to unlock, the end becomes 1060 and not 960.
        state.queueEnd = std::max(state.queueEnd, now) + UnlockTime(state.places[place]);
        state.queue.push_back(state.places[place]);
        state.places[place] = 0;
        out.code = Taken;
        out.note = "chest of place " + std::to_string(place) + " queued";
        return out;
    }
    case 2: {
        // A missing byte stands for the position past the end, which is refused like any other bad
        // position.
        const std::size_t position = body.size() > 1 ? body[1] : state.queue.size();
        if (position >= state.queue.size() || TimeOf(state, position, now) != 0) {
            out.note = "no ready chest at queue position " + std::to_string(position);
            return out;
        }
        remove(position);
        out.code = Taken;
        out.note = "chest at queue position " + std::to_string(position) + " opened";
        return out;
    }
    case 3: {
        // The position is the third byte here, behind the price byte.
        const std::size_t position = body.size() > 2 ? body[2] : state.queue.size();
        if (position >= state.queue.size() || body.size() < 3) {
            out.note = "no chest at queue position " + std::to_string(position);
            return out;
        }
        const std::int32_t price = PriceOf(state, position, now);
        // The client sends the price's low 8 bits only.
        if ((price & 0xFF) != body[1]) {
            out.note = "price byte " + std::to_string(body[1]) + " is not the chest's price " + std::to_string(price);
            return out;
        }
        if (!pay(price)) {
            out.code = NotEnoughGold;
            out.note = "gold short of " + std::to_string(price);
            return out;
        }
        // Removal waits until the payment has gone through, so a player short of gold keeps the
        // chest in the queue.
        remove(position);
        out.code = Taken;
        out.gold = price;
        out.note = "chest at queue position " + std::to_string(position) + " opened for " + std::to_string(price);
        return out;
    }
    case 4:
        // The count is one byte and would wrap to 0 after 255. Testing it first means pay is not
        // called for a slot that cannot be added.
        if (state.slots == 255 || !pay(slotPrice_)) {
            out.code = NotEnoughGold;
            out.note = "gold short of the slot price " + std::to_string(slotPrice_);
            return out;
        }
        ++state.slots;
        out.code = Taken;
        out.gold = slotPrice_;
        out.note = "unlock slot " + std::to_string(state.slots) + " bought";
        return out;
    default:
        out.note = "chest sub-command " + std::to_string(sub) + " is none";
        return out;
    }
}

std::vector<std::uint8_t> DevChests::Message(const State& state, std::int64_t now) const
{
    Records message(ChestMessage);
    message.Record(1)
        .Put(static_cast<std::uint64_t>(std::max<std::int64_t>(0, state.queueEnd - now)))
        .Put(state.slots);
    message.Record(2);
    for (std::uint8_t type : state.places)
        message.Put(type);
    // The types follow front first, without times: the client gets one total above and has to
    // share it out over this order.
    message.Record(3).Put(static_cast<std::uint8_t>(state.queue.size()));
    for (std::uint8_t type : state.queue)
        message.Put(type);
    return message.Bytes();
}

} // namespace devserver
