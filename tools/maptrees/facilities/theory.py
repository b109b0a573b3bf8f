"""The computer test halls (theory and safety test) and map 3's theory classroom: lecterns,
computers, seat rows, and the behaviours of their coaches and of the enrolment receptionist."""
CONTROLLERS = {"kemu1": "SubjectOne", "kemu4": "SubjectFour", "lilunkejiaoshi": "Lilun"}
STATIONS = {
    "kemu1diannao": "SubjectOne_Computer", "kemu1jiangtai": "SubjectOne_Platform",
    "kemu4diannao": "SubjectFour_Computer", "kemu4jiangtai": "SubjectFour_Platform",
    "lilunzuoyi": "Lilun_Chair", "lilunjiangtai": "Lilun_Platform",
}
CHARACTERS = {"keyijiaolian": "Coach4One", "kesijiaolian": "Cocah4Four", "qiantai": "Receptionist"}

# Where the lectern and its room stand, from the building's centre, in table order. The coaches
# pace beside the lectern (subject one along z at x + 2.5 on map 1, x + 5 after; subject four
# along x at z - 2.5), so the lectern stands where that walk passes the seats' backs.
ROOMS = {
    "M1kemu1": [(-10, 0), (-3, -5), (-3, 0), (-3, 5), (4, -5), (4, 0), (4, 5)],
    "M2kemu1": [(-12, 0), (-1, -5), (-1, 0), (-1, 5), (6, -5), (6, 0), (6, 5)],
    "M1kemu4": [(0, -6), (-8, -2), (0, -2), (8, -2), (-8, 5), (0, 5), (8, 5)],
    "M3lilunkejiaoshi": [(0, -8), (0, -3), (0, 1), (0, 5), (0, 9)],
}


def building(gen, index, name, obj, plan):
    places = ROOMS.get(name)
    if not places:
        return
    equipment = [c for c in obj["children"] if "template" in c]
    for child, (x, z) in zip(equipment, places):
        child["transform"]["position"] = [x, child["transform"]["position"][1], z]
