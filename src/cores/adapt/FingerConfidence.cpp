#include "cores/adapt/FingerConfidence.h"

FingerConfidence::FingerConfidence(HistoryStore& history)
    : m_history(history)
{
}

void FingerConfidence::clear()
{
    m_fingers = {};
}

bool FingerConfidence::load(const QString& name)
{
    clear();
    if (!m_history.isOpen()) {
        // Read-only, a history not made yet opens as "not open" without fault: an empty one.
        const HistoryStore::Outcome opened = m_history.open();
        if (!opened.ok)
            return false;
        if (!m_history.isOpen())
            return true;
    }
    HistoryStore::Filter filter;
    filter.name = name.isNull() ? QStringLiteral("") : name; // a null name would take everyone's
    return m_history.forEachAnswer(filter, [this](const HistoryStore::AnswerRow& a) {
        if (!a.memorize && a.asked)
            add(a.hand, *a.asked, a.released.value_or(0), a.ms);
        return true;
    });
}

const FingerConfidence::FingerState* FingerConfidence::state(int hand, int finger) const
{
    if (hand < 0 || hand > 1 || finger < 1 || finger > 5)
        return nullptr;
    return &m_fingers[std::size_t(hand)][std::size_t(finger - 1)];
}

void FingerConfidence::add(int hand, int asked, int moved, int ms)
{
    if (!state(hand, asked))
        return;
    FingerState& f = m_fingers[std::size_t(hand)][std::size_t(asked - 1)];
    ++f.answers;
    f.recent[std::size_t(f.next)] = qint8(moved >= 1 && moved <= 5 ? moved : 0);
    f.next = (f.next + 1) % kRecent;
    f.recentCount = std::min(f.recentCount + 1, kRecent);
    if (moved == asked)
        f.smoothed = f.smoothed ? *f.smoothed + kSmoothing * (ms - *f.smoothed) : double(ms);
}

int FingerConfidence::answers(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    return f ? f->answers : 0;
}

std::optional<double> FingerConfidence::smoothedMs(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    return f ? f->smoothed : std::nullopt;
}

std::optional<double> FingerConfidence::accuracy(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    if (!f || f->recentCount == 0)
        return std::nullopt;
    return double(confusions(hand, finger, finger)) / f->recentCount;
}

std::optional<double> FingerConfidence::confidence(int hand, int finger) const
{
    const FingerState* f = state(hand, finger);
    if (!f || f->answers < kMinimumAnswers)
        return std::nullopt;
    if (!f->smoothed)
        return 0.0;
    return m_target / std::max(1.0, *f->smoothed);
}

bool FingerConfidence::onTarget(int hand, int finger) const
{
    const std::optional<double> c = confidence(hand, finger);
    return c && *c >= 1.0 && accuracy(hand, finger).value_or(0) >= kTargetAccuracy;
}

int FingerConfidence::confusions(int hand, int asked, int moved) const
{
    const FingerState* f = state(hand, asked);
    if (!f)
        return 0;
    int n = 0;
    for (int i = 0; i < f->recentCount; ++i)
        n += f->recent[std::size_t(i)] == moved ? 1 : 0;
    return n;
}
