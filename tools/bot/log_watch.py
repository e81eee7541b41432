"""Reads the game's log and keeps the error lines that are real faults."""

# The publisher SDK layer narrates some calls at error level on purpose (start-up, video answers,
# screen size); those lines are expected and are not faults of play.
EXPECTED_ERROR_PREFIXES = (
    "Init OrvaneSDK",
    "ShowAdAndVideo>>>",
    "播放广告",
    "OnSuccess",
    "OnFail",
    "OnSkip",
    "OnNoData",
    "OnPlaying",
    "OnLimit",
    "OnCD:",
    "width=",
    "height=",
    "isHorizontal=",
    # The drop controller says why no crate drops this time.
    "当前教程不生成龙蛋",
    "已有龙蛋",
    "没有空位",
)


def unexpected_errors(lines):
    """The texts of error lines in a "log" answer that are not the SDK's own narration."""
    return [line.get("text", "") for line in lines
            if line.get("level") == "error" and not line.get("text", "").startswith(EXPECTED_ERROR_PREFIXES)]
