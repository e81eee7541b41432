"""What must never happen in play, noted once per kind and detail with when it first happened."""


class AnomalyLog:
    def __init__(self):
        self.entries = []
        self._index = {}

    def add(self, kind, detail, at_seconds):
        key = (kind, detail)
        if key in self._index:
            self.entries[self._index[key]]["count"] += 1
            return
        self._index[key] = len(self.entries)
        self.entries.append({"kind": kind, "detail": detail, "at": round(at_seconds, 1), "count": 1})

    def __len__(self):
        return len(self.entries)

    def kinds(self):
        return sorted({e["kind"] for e in self.entries})
