/*
 * Reads commands line by line and carries them out on a Driver, writing an answer for those that
 * have one. RunScript splits a line into the command and its Arguments, Run picks the action, and
 * the accessors of Arguments check what was given as they convert it. Errors travel up as
 * exceptions and are rethrown as a Failure with the line's number and text, which ends the script.
 */
#include "drive/Script.h"

#include <iostream>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/text/Trim.h"
#include "drive/Driver.h"
#include "drive/Reports.h"
#include "drive/bot/Bot.h"
#include "drive/bot/Monkey.h"
#include "engine/assets/ParseValue.h"
#include "platform/Platform.h"

namespace drive {
namespace {

/// What follows a command's name.
class Arguments {
public:
    // Trimmed, so an empty text means that no argument was given.
    explicit Arguments(std::string_view text) : text(game::Trim(text)) {}

    const std::string& Text() const {
        Expect(!text.empty(), "a name");
        return text;
    }

    double Number() const {
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // The number must reach to the end of the text, so "12x" is refused. A NaN fails the
        // comparison and is refused together with infinities, and the bound keeps the later
        // conversion to whole seconds in range.
        Expect(!text.empty() && *end == '\0' && std::abs(number) < 4e9, "a number");
        return number;
    }

    double Duration() const {
        Expect(Number() >= 0, "a time that is not negative");
        return Number();
    }

    engine::Vec2 Point() const {
        const std::vector<float> numbers = engine::ParseNumbers(text);
        Expect(numbers.size() == 2, "two numbers");
        return {numbers[0], numbers[1]};
    }

    /// Whether it is the first of the two words.
    bool Either(const std::string& first, const std::string& second) const {
        // An empty first word stands for leaving the argument out, and the message calls it
        // "nothing": "expected nothing or reckless".
        Expect(text == first || text == second, ((first.empty() ? "nothing" : first) + " or " + second).c_str());
        return text == first;
    }

    // Called before commands that take no argument, so that "back twice" is refused before
    // anything happens.
    void None() const { Expect(text.empty(), "nothing more"); }

private:
    static void Expect(bool holds, const char* what) {
        if (!holds) throw engine::BadValue(what);
    }

    std::string text;
};

// Rounds halves away from zero: 1.5 becomes 2 and -1.5 becomes -2.
std::chrono::seconds Whole(double seconds) { return std::chrono::seconds{std::llround(seconds)}; }

/// Null for a command that has no answer.
Json Run(Driver& driver, std::string_view command, const Arguments& arguments) {
    if (command == "wait") {
        driver.Wait(arguments.Duration());
    } else if (command == "until") {
        driver.Until(arguments.Text());
    } else if (command == "tap") {
        driver.Tap(arguments.Text());
    } else if (command == "tap-at") {
        driver.TapWorld(arguments.Point());
    } else if (command == "back") {
        arguments.None();
        driver.Back();
    } else if (command == "ad") {
        arguments.Either("finish", "skip") ? driver.FinishAd() : driver.SkipAd();
    } else if (command == "play") {
        const Outcome outcome = Play(driver, arguments.Either("", "reckless") ? Temper::Careful : Temper::Reckless);
        return {{"result", outcome.isWon ? "won" : "lost"}, {"seconds", std::round(outcome.seconds * 10) / 10}};
    } else if (command == "monkey") {
        // The frame count is added so that two monkey commands at different frames of one script
        // act differently, while the same script with the same seed starts them from the same
        // numbers again.
        RunMonkey(driver, arguments.Duration(), engine::Host().settings.seed.value_or(0) + engine::Time::FrameCount());
    } else if (command == "clock") {
        driver.PassTime(Whole(arguments.Duration()));
    } else if (command == "shift-clock") {
        driver.ShiftClock(Whole(arguments.Number()));
    } else if (command == "shot") {
        driver.Shot(arguments.Text());
    } else if (command == "state") {
        arguments.None();
        return StateReport(driver);
    } else if (command == "stats") {
        arguments.None();
        return StatsReport(driver.TakeFrameMilliseconds());
    } else {
        throw Failure("there is no such command");
    }
    return {};
}

}  // namespace

void RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    std::string text;
    // The number goes up for blank lines and comments too, so it matches the line in the script.
    // Quitting is tested first, so no further line is read once the game quits.
    for (int number = 1; !engine::Engine::Instance().IsQuitting() && std::getline(commands, text); ++number) {
        const std::string_view line = game::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        // For "wait 2" the command is "wait" and the rest " 2". Without a space, find gives npos,
        // the command is the whole line and the rest is empty.
        const std::string_view command = line.substr(0, line.find(' '));
        try {
            const Json answer = Run(driver, command, Arguments{line.substr(command.size())});
            // Invalid UTF-8 in a game text is replaced, where dump would otherwise throw. The
            // flush lets a program at the other end of a pipe read the answer before it sends the
            // next command.
            if (!answer.is_null())
                answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
        } catch (const engine::BadValue& expected) {
            throw Failure(fmt::format("line {}: {}: expected {}", number, line, expected.what()));
        } catch (const std::runtime_error& failure) {
            throw Failure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
}

}  // namespace drive
