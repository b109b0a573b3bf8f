"""Map 3's machine grounds and practical ground: the machines with their work clips and the
receivers of the clip events, the practice cars (each imitating one machine), the tool cabinets
with their coaches' patrol way points, and the effects the clip events show."""
import os

CONTROLLERS = {"yalujichangdi": "S3YLJ", "wajuejichangdi": "S3WJJ", "zhatuchechangdi": "S3ZTC",
               "zhuangzaijichangdi": "S3ZZJ", "shicaochangdi": "S3SC"}
STATIONS = {"yaluji": "Yaluji_Yaluji", "wajueji": "Wajueji_Wajueji", "zhatuche": "Zhangtuche_ZhangtuChe",
            "zhuangzaiji": "Zhangzaiji_Zhuangzaiji", "shicaoche": "Shicao_che", "gongjugui": "S3_Gongjugui"}
CHARACTERS = {"jixiejiaolian": "S3Staff", "shicaojiaolian": "S3Staff"}

# Per machine kind: its work clip, the clip's length in seconds and the receiver on each model.
# A clip is at least as long as its last event (the stations register the events at start).
MACHINES = {
    "yaluji": ("yaluji_yalu", 3.7, "YalujiEvent"),
    "wajueji": ("wajueji_watu", 11.5, "WajuejiEvent"),
    "zhatuche": ("zhatuche_daotu", 4.0, "ZhangtucheEvent"),
    "zhuangzaiji": ("zhuangzaiji_zhuangtu", 2.5, "ZhangzaijiEvent"),
    "shicaoche": ("shicao", 36.0, "ShicaoEvent"),
}
# The coach's route on each ground, from the ground's centre (x, z).
PATROLS = {
    "M3yalujichangdi": [(-10, 0), (-10, 12)],
    "M3wajuejichangdi": [(-10, 0), (10, 0)],
    "M3zhatuchechangdi": [(-10, 0), (10, 0)],
    "M3zhuangzaijichangdi": [(-10, 0), (10, 0)],
    "M3shicaochangdi": [(-14, 0), (14, 0)],
}
# The machine each practice car imitates, in slot order (YLJ 0, WJJ 1, ZTC 2, ZZJ 3), and where
# its student boards, from the car.
CAR_TYPES = [0, 1, 2, 3]
CAR_OFFSET = [-3, 0, 0]
EFFECTS = {"dust": 2, "drag": 3, "put": 5, "put2": 2, "chetaiyin": 1}


def machine_of(kind):
    return next((m for m in MACHINES if kind.endswith(m)), None)


def kind_template(gen, bundle, kind, template):
    if kind.endswith("gongjugui"):
        # The cabinet's second part is the sign of a hired coach.
        template["behaviours"].append({"type": "EftContral"})
        for model in template["children"]:
            model["children"] = [{"name": "tools"}, {"name": "sign", "active": False, "transform": {"position": [0, 5, 0]},
                                                     "behaviours": [{"type": "ParticleSystem"}]}]
        return
    machine = machine_of(kind)
    if not machine:
        return
    clip, length, receiver = MACHINES[machine]
    gen_write(gen, os.path.join(gen.bundles, bundle, clip + ".anim.json"), {"length": length, "loop": False})
    for model in template["children"]:
        model["behaviours"].append({"type": "ClipPlayer", "clips": [clip], "playAutomatically": False})
        events = {"type": receiver}
        if machine == "wajueji":
            body = next(c for c in model["children"] if c["name"] == "cheshen")
            body.setdefault("children", []).append({"name": "EftNode", "transform": {"position": [0, 1, -3]}})
            events["EftNode"] = {"ref": model["name"] + "/cheshen/EftNode"}
        model["behaviours"].append(events)


def building(gen, index, name, obj, plan):
    if name not in PATROLS:
        return
    obj["children"].append({"name": "PatrolPos", "children": [
        {"name": "p%d" % i, "transform": {"position": [x, 0, z]}} for i, (x, z) in enumerate(PATROLS[name])]})
    route = [{"ref": "Buildings/%s/PatrolPos/p%d" % (name, i)} for i in range(len(PATROLS[name]))]
    cars = 0
    for child in obj["children"]:
        kind = child.get("template", "")
        if kind.endswith("gongjugui"):
            child["behaviours"] = [{"type": "S3_Gongjugui", "transMovePos": route}]
        elif kind.endswith("shicaoche"):
            car_type = CAR_TYPES[cars % len(CAR_TYPES)]
            cars += 1
            # The car hands its type to the receivers on its models.
            child["behaviours"] = [{"type": "Shicao_che", "m_CarType": car_type, "Offset": CAR_OFFSET}]


def effects(gen):
    for name, duration in EFFECTS.items():
        gen_write(gen, os.path.join(gen.bundles, "effect", name + ".template.json"),
                  {"name": name, "behaviours": [{"type": "ParticleSystem", "duration": duration, "playOnAwake": True}]})


def gen_write(gen, path, value):
    import maptrees
    maptrees.write_json(path, value)
